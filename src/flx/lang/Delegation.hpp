#pragma once
// Call forwarding between objects whose operations are named members: a forwarder on one object
// runs the other object's operation of that name on the other object, looked up at each call.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "fl/util/Params.hpp"

namespace fl {

// An object with operations by name; an operation gets the object it runs on and its arguments.
class OperationTable {
 public:
  using Operation = std::function<List(OperationTable& self, const List& args)>;
  virtual ~OperationTable() = default;

  void setOperation(const std::string& name, Operation op) { operations_[name] = std::move(op); }
  void removeOperation(const std::string& name) { operations_.erase(name); }
  bool hasOperation(const std::string& name) const { return operations_.contains(name); }
  const std::map<std::string, Operation>& operations() const { return operations_; }
  // Runs the operation on this object; raises ProgrammingError when it has none of that name.
  List call(const std::string& name, const List& args = {});

 private:
  std::map<std::string, Operation> operations_;
};

// Gives dest an operation `name` that runs src's operation of that name on src; without a name,
// one for every operation src holds now. A forwarder whose src is gone returns nothing.
void delegate(OperationTable& dest, const std::shared_ptr<OperationTable>& src,
              const std::optional<std::string>& name = std::nullopt);

}  // namespace fl
