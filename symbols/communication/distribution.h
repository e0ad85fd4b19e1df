// Catalogue 38, the outdoor plant of cable lines: distribution devices and earthings (3823),
// cable couplings (3824), electroprotection devices (3825) and profiles of poles (3826).
#pragma once

namespace orvw {
struct ParWinOpcData;
}

namespace orvw2 {

// The variant dialogs of 3823 (12372) and 3826 (12375) with their enabling rules: true on OK.
bool ExecuteParWinPssRasprustr(orvw::ParWinOpcData* desc);
bool ExecuteParWinPssProfopor(orvw::ParWinOpcData* desc);

// Variant 9 empties text1 in place when it holds no number other than 0.
void DrawPssRasprustr(int variant, bool projected, char* text1, const char* text2);
void DrawMuftaSvyaz(bool longLead);
void DrawPssMuftkab(int variant, bool projected);
void DrawPssUstrelz(int variant, bool projected);
// `left` and `right` pins or hooks as given (none on a side of 0 or less), the cross-arm and the
// hook post sized by them.
void DrawPssProfopor(int variant, bool projected, int left, int right, const char* abbreviation);

}  // namespace orvw2
