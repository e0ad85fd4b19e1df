// One hive: its tree of keys and the file that keeps it.
//
// The file is read at the first access. Every change is written to the file at once, through
// an atomic replacement, so the file always holds either the tree before or the tree after a
// change. A file that cannot be parsed is reported, renamed aside ("<file>.broken-<time>") and
// the hive starts empty; if it cannot even be set aside, the hive keeps working in memory but
// refuses every change, so that the file is never overwritten unread.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "registry/key_node.h"

namespace plat::registry {

class Hive {
  public:
    using Reporter = std::function<void(const std::string&)>;

    // `file` is a path as plat::fs takes it; `title` names the hive in the file and in reports.
    Hive(std::string folder, std::string fileName, std::string title, Reporter report);

    enum class Change { Refused, None, Made };

    // Runs `change` on the tree. A change made is written at once; when the file cannot be
    // written, the tree is put back as it was, the failure is reported and the answer is false.
    // Refused answers false, None true.
    bool modify(const std::function<Change(KeyNode&)>& change);

    // Runs `look` on the tree as it is now.
    void view(const std::function<void(const KeyNode&)>& look);

    const std::string& file() const { return file_; }
    // How many changes could not be written to the file since the hive was made: the writes
    // that failed, and every change while the hive takes none (its file could not be read or
    // set aside).
    std::uint64_t unwrittenChanges();
    // Whether the file is there but could not be read (a folder in its place, no permission).
    bool unreadable();

  private:
    void loadOnce();
    bool save();

    std::mutex mutex_;
    std::string folder_;
    std::string file_;
    std::string title_;
    Reporter report_;
    bool loaded_ = false;
    bool writable_ = true;
    bool failing_ = false;     // the last write of a change failed
    bool unreadable_ = false;  // the file is there but could not be read
    std::uint64_t unwritten_ = 0;
    KeyNode root_;
};

}  // namespace plat::registry
