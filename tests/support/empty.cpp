// Keeps the harness library non-empty before its first helper lands.
