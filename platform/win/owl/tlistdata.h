// The ObjectWindows-style list data: the strings of a combo box with the selected one, as a
// dialog's transfer moves them (TComboBoxData), and the items of a check list (TCheckListItem).
// Texts are Windows-1251.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::win {

class TComboBoxData {
  public:
    // Appends `text`; selected when `select` is set.
    void AddString(std::string_view text, bool select = false) {
        strings_.emplace_back(text);
        if (select) Select(GetCount() - 1);
    }
    void Clear() {
        strings_.clear();
        selection_ = -1;
        selectionText_.clear();
    }
    int GetCount() const { return static_cast<int>(strings_.size()); }
    const std::vector<std::string>& GetStrings() const { return strings_; }
    // The string at `index`; null for an index outside the list.
    const std::string* At(int index) const {
        return index >= 0 && index < GetCount() ? &strings_[static_cast<std::size_t>(index)]
                                                : nullptr;
    }
    // The index of the selection in the list, -1 when it is none of the strings.
    int GetSelIndex() const { return selection_; }
    // The selection: a string of the list, or the text a combo box's edit field held.
    const std::string& GetSelString() const { return selectionText_; }
    // Selects `index` (-1 none; an index outside the list selects none).
    void Select(int index) {
        const std::string* s = At(index);
        selection_ = s ? index : -1;
        selectionText_ = s ? *s : std::string();
    }
    // Selects `text`: the first string equal to it, or the text alone when no string is.
    void SelectString(std::string_view text) {
        selection_ = -1;
        selectionText_ = std::string(text);
        for (int i = 0; i < GetCount(); ++i)
            if (strings_[static_cast<std::size_t>(i)] == text) {
                selection_ = i;
                return;
            }
    }

  private:
    std::vector<std::string> strings_;
    int selection_ = -1;
    std::string selectionText_;
};

class TCheckListItem {
  public:
    explicit TCheckListItem(std::string text = {}, bool checked = false)
        : text_(std::move(text)), checked_(checked) {}
    const std::string& GetText() const { return text_; }
    bool IsChecked() const { return checked_; }
    void Check() { checked_ = true; }
    void Uncheck() { checked_ = false; }
    void Toggle() { checked_ = !checked_; }

  private:
    std::string text_;
    bool checked_;
};

}  // namespace plat::win
