/*
 * Each forwarder is a closure stored in dest that holds only a weak reference to src and the
 * operation's name, so a later change to src's operation takes effect and src is not kept alive.
 */
#include "flx/lang/Delegation.hpp"

#include "fl/lang/ProgrammingError.hpp"

namespace fl {

List OperationTable::call(const std::string& name, const List& args) {
  auto it = operations_.find(name);
  if (it == operations_.end()) throw ProgrammingError("no operation named " + name);
  // A copy: the operation may replace itself while it runs.
  Operation op = it->second;
  return op(*this, args);
}

void delegate(OperationTable& dest, const std::shared_ptr<OperationTable>& src,
              const std::optional<std::string>& name) {
  auto forward = [&](const std::string& op) {
    std::weak_ptr<OperationTable> weak = src;
    dest.setOperation(op, [weak, op](OperationTable&, const List& args) -> List {
      auto target = weak.lock();
      return target ? target->call(op, args) : List{};
    });
  };
  if (name) {
    forward(*name);
    return;
  }
  // Only this branch dereferences src, so it must not be null here; with a name, a null src gives
  // a forwarder that returns an empty list.
  for (const auto& [op, unused] : src->operations())
    forward(op);
}

}  // namespace fl
