// Makes a run of reads cheap: they share one lock on the file, and see one state of it.
#pragma once

#include <memory>

class OXDatabase;
class ReadSnapshot;

/// Other programs cannot write while it lives, and this one must not. Keep it short, and show no message meanwhile.
class ReadPass {
public:
    explicit ReadPass(OXDatabase& database);
    ~ReadPass();

private:
    std::unique_ptr<ReadSnapshot> m_snapshot;
};
