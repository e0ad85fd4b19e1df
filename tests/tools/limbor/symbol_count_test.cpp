// The host program's count of the placed symbols, kept as the document changes, answers what
// counting the whole document after every change answers: through symbols placed, deleted,
// joined, put into groups and into other symbols, made symbols themselves, drawn in temporary
// groups, edited and restored, in another document, and in a host reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/protocol.h"
#include "host/session.h"
#include "pointing.h"

namespace {

using plat::host::Model;
using plat::host::Ref;

// The count as it was made before it was kept: every symbol a person can point at walked anew
// at each update, and compared with the count before.
class WholeCount {
  public:
    const std::vector<Ref>& update(const Model& model, Ref doc, Ref replaced) {
        const std::vector<Ref> now = limbor::pointableSymbols(model, doc);
        if (doc != doc_) {
            doc_ = doc;
            order_ = now;
            return order_;
        }
        const std::set<Ref> counted(order_.begin(), order_.end()), present(now.begin(), now.end());
        std::vector<Ref> fresh;
        for (Ref r : now)
            if (!counted.count(r)) fresh.push_back(r);
        std::vector<Ref> next;
        std::size_t taken = 0;
        for (Ref r : order_) {
            if (present.count(r))
                next.push_back(r);
            else if (r == replaced && taken < fresh.size())
                next.push_back(fresh[taken++]);
        }
        next.insert(next.end(), fresh.begin() + static_cast<std::ptrdiff_t>(taken), fresh.end());
        order_ = std::move(next);
        return order_;
    }

  private:
    Ref doc_ = 0;
    std::vector<Ref> order_;
};

class SymbolCountTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::host::resetHost();
        lbNewDocument(1, "");
    }
    void TearDown() override { plat::host::resetHost(); }

    // A library symbol: a macro with its parameters and a line.
    static Ref symbol(double x) {
        const std::uint8_t block[] = {1, 0, 76, 0};
        const Ref macro = Macro(1);
        LineSeg(x, 0, x + 4, 0, 1);
        EndObj();
        SetMacroParam(macro, block, sizeof block, "ORVW\\orvw.mqx", "ORV", 1301, 2);
        return macro;
    }

    // The objects of the current document: its top level, and everything within.
    static std::vector<Ref> tops() { return plat::host::model().document()->objects; }
    static std::vector<Ref> everything() {
        std::vector<Ref> all = tops();
        for (std::size_t k = 0; k < all.size(); ++k)
            for (Ref c : plat::host::model().children(all[k])) all.push_back(c);
        return all;
    }
    static std::vector<Ref> macros(const std::vector<Ref>& of) {
        std::vector<Ref> out;
        for (Ref r : of)
            if (plat::host::model().exists(r, plat::host::ObjType::Macro)) out.push_back(r);
        return out;
    }
};

// Each step changes the document as a library or the host does; after most, as after a line of
// a scenario, the kept count and the whole one are asked alike, the symbol edited since they
// were asked last named as replaced, and must agree.
TEST_F(SymbolCountTest, TheKeptCountIsTheCountOfTheWholeDocument) {
    Model& m = plat::host::model();
    limbor::SymbolCount kept;
    WholeCount whole;
    std::mt19937 rng(20261225);
    const auto any = [&](const std::vector<Ref>& from) {
        return from.empty() ? Ref{0} : from[rng() % from.size()];
    };
    const Ref first = m.currentDocument();
    Ref second = 0;
    Ref replaced = 0;
    const auto ask = [&](const std::string& when) {
        const Ref doc = m.currentDocument();
        ASSERT_EQ(kept.update(m, doc, replaced), whole.update(m, doc, replaced)) << when;
        replaced = 0;
    };
    for (int step = 0; step < 3000; ++step) {
        const unsigned what = rng() % 17;
        switch (what) {
            case 0:
            case 1:
            case 2:
                symbol(step);
                break;
            case 3:
                Text(step, 5, 0, 3.5, 1, 0, "T");
                break;
            case 4: {
                // A group of symbols, one within a group of its own.
                Macro(0);
                symbol(step);
                Macro(0);
                symbol(step + 1);
                EndObj();
                EndObj();
                break;
            }
            case 5:
                DeleteObj(any(tops()));
                break;
            case 6:
                DeleteObj(any(everything()));
                break;
            case 7: {
                const std::vector<Ref> t = tops();
                if (t.size() >= 2) lbJoinObjects(t[rng() % t.size()], t[rng() % t.size()]);
                break;
            }
            case 8:
                AddObjToMacro(any(macros(everything())), any(tops()));
                break;
            case 9: {
                // A group made a symbol: what it holds is part of it now.
                const std::uint8_t block[] = {2, 0, 76, 0};
                const Ref r = any(macros(everything()));
                if (r && !m.findExtra(r)->macroParams)
                    SetMacroParam(r, block, sizeof block, "ORVW\\orvw.mqx", "ORV", 1302, 2);
                break;
            }
            case 10: {
                // A symbol made a group: what it holds can be pointed at now.
                const Ref r = any(macros(everything()));
                if (r) m.extra(r).macroParams.reset();
                break;
            }
            case 11: {
                // A symbol drawn in a temporary group, another after it straight into the
                // document, and the first stored after that or given up.
                const Ref g = NewGroup(1);
                symbol(step);
                EndGroup();
                symbol(step + 1);
                if (rng() % 2)
                    StoreTempGroup(g);
                else
                    ClearGroup(g);
                break;
            }
            case 12: {
                // An edit: the symbol drawn anew takes the edited one's number, or the edit is
                // given up and the document comes back as it was.
                const Ref edited = any(macros(tops()));
                if (!edited) break;
                lbPrepareEdit(0, 1);
                DeleteObj(edited);
                symbol(step);
                replaced = edited;
                if (rng() % 3 == 0) {
                    // Asked while the edit runs (its dialog waits for the person), then given up.
                    if (rng() % 2) ask("an edit at step " + std::to_string(step));
                    if (HasFatalFailure()) return;
                    lbRestoreEditState(lbGetEditState());
                }
                lbPrepareEdit(0, 0);
                break;
            }
            case 13:
                // Another document, and back.
                if (!second || rng() % 2) {
                    if (second) m.setCurrentDocument(second);
                    if (!second) second = lbNewDocument(1, "");
                    symbol(step);
                } else {
                    m.setCurrentDocument(first);
                }
                break;
            case 14: {
                // A group taken out to the top level again.
                const Ref r = any(everything());
                if (r && m.obj(r).parent) m.reparent(r, 0);
                break;
            }
            case 15:
                MoveObj(any(tops()), 1, 0);
                break;
            default:
                // Nothing changed.
                break;
        }
        ASSERT_EQ(plat::host::checkNothingOpen("step " + std::to_string(step)), 0);
        // A copy is a count of its own, and leaves the one it was copied from as it was.
        if (step % 97 == 0) {
            limbor::SymbolCount copy(kept);
            WholeCount wholeCopy(whole);
            const Ref doc = m.currentDocument();
            ASSERT_EQ(copy.update(m, doc, replaced), wholeCopy.update(m, doc, replaced))
                << "a copy at step " << step;
        }
        // Some lines change the document more than once before the count is asked.
        if (rng() % 4) ask("step " + std::to_string(step) + ", change " + std::to_string(what));
        if (HasFatalFailure()) return;
    }
    ask("the end");
}

// The host's own texts and lines are nothing a person points at as a symbol: the count passes
// over them without asking where they lie, so that they are not filed in the spatial index for
// it, and the symbols placed among them are counted in their order; a search by place, as a
// person's click on a text is, finds them all the same, and the count stays right after it.
TEST_F(SymbolCountTest, TheHostsTextsAndLinesAreCountedPastWithoutFilingThem) {
    Model& m = plat::host::model();
    limbor::SymbolCount kept;
    WholeCount whole;
    const Ref doc = m.currentDocument();
    std::vector<Ref> texts, lines;
    const auto ask = [&](const std::string& when) {
        ASSERT_EQ(kept.update(m, doc, 0), whole.update(m, doc, 0)) << when;
    };
    ask("an empty document");
    for (int i = 0; i < 300; ++i) {
        texts.push_back(Text(i * 20.0, 0, 0, 3.5, 1, 0, "T"));
        if (i % 10 == 0) lines.push_back(LineSeg(i * 20.0, 10, i * 20.0 + 5, 10, 1));
        ask("text " + std::to_string(i));
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(kept.update(m, doc).empty());
    EXPECT_EQ(m.indexHeld().ordered, 0u) << "texts and lines looked up for the count";
    EXPECT_EQ(m.indexHeld().filed, 0u) << "texts and lines filed for the count";
    // Symbols among them, and a text changed and one deleted.
    const Ref first = symbol(1000), second = symbol(2000);
    m.extra(texts[7]).text = "T7";
    DeleteObj(texts[8]);
    ask("two symbols after the texts");
    if (HasFatalFailure()) return;
    EXPECT_EQ(kept.update(m, doc), (std::vector<Ref>{first, second}));
    EXPECT_EQ(m.indexHeld().filed, 0u) << "the count files nothing";
    // A click on a text finds it where it lies; a deleted one is gone.
    EXPECT_EQ(limbor::hostObjectAt(m, doc, 140, 0, false), texts[7]);
    EXPECT_EQ(limbor::hostObjectAt(m, doc, 160, 0, false), 0u);
    EXPECT_EQ(limbor::hostObjectAt(m, doc, 202, 10, true), lines[1]);
    EXPECT_EQ(limbor::symbolAt(m, doc, 2001, 0), second);
    EXPECT_GT(m.indexHeld().filed, texts.size()) << "filed for the search";
    const Ref third = symbol(3000);
    DeleteObj(first);
    ask("a symbol after the search, the first deleted");
    if (HasFatalFailure()) return;
    EXPECT_EQ(kept.update(m, doc), (std::vector<Ref>{second, third}));
}

// A reset host leaves nothing that was counted; the count starts again from the new document.
TEST_F(SymbolCountTest, AResetHostIsCountedAnew) {
    Model& m = plat::host::model();
    limbor::SymbolCount kept;
    symbol(0);
    symbol(10);
    ASSERT_EQ(kept.update(m, m.currentDocument()).size(), 2u);
    plat::host::resetHost();
    lbNewDocument(1, "");
    const Ref only = symbol(0);
    EXPECT_EQ(kept.update(m, m.currentDocument()), std::vector<Ref>{only});
}

}  // namespace
