// The drawings of the switching devices of catalogue 26: the base contact and its actuators,
// the sliding contacts, the whole contact symbols with their hot points, the multi-contact
// button, the pusher and the commutation table. Coordinates are millimetres in the symbol's
// frame; the contact line lies along y = 0 with its lead end at the origin.
#pragma once

#include <cstdint>

#include "switching/switching_records.h"

namespace orvw2 {

// The base contact of `type` 1..6 (open, closed, changeover; each right then left), shortened
// or long, with its contact line at y = -offset.
void DrawKontaktBazov(std::int32_t type, std::int32_t shortened, double offset);
// The two rods from the blade of a contact of `type` to an actuator bar.
void DrawTyagaKontakta(std::int32_t type);
// The link between the blade of the first contact (line at y = 0) and of the last one (line
// at `yLast`), dashed or as a double line.
void DrawSvyazKontaktov(std::int32_t dashed, std::int32_t typeFirst, std::int32_t typeLast,
                        double yLast);
// The actuators; `withContact` 1 also draws the base contact (and, for the latching buttons
// and the toggle, the circles at the contact points), 0 the actuator alone.
void DrawZaderzhkaSrab(std::int32_t type, std::int32_t withContact);
void DrawZaderzhkaVozvr(std::int32_t type, std::int32_t withContact);
void DrawZaderzhkaSrabVozvr(std::int32_t type, std::int32_t withContact);
void DrawKnopkaBezFiks(std::int32_t type, std::int32_t withContact);
void DrawKnopkaNezavFiks(std::int32_t type, std::int32_t withContact, std::int32_t tall);
void DrawKnopkaZavisFiks(std::int32_t type);
void DrawTumbler(std::int32_t type, std::int32_t withContact);
void DrawMehVozdeistvie(std::int32_t type, std::int32_t withContact);
void DrawGerkon(std::int32_t type);
void DrawKnopkaTelefBezFiks(std::int32_t type);
void DrawKnopkaTelefFiks(std::int32_t type);
// The sliding contact of `form` 1..4 with `count` surfaces `step` mm apart, with hot points.
void DrawKontaktSkolz(std::int32_t form, std::int32_t count, double step);
// A whole switching-device symbol of `kind` 0..20 with its hot points; `typeOrCount` is the
// contact type or the number of contacts, `step` their distance.
void DrawKontakt(std::int32_t kind, std::int32_t typeOrCount, double step);

// The multi-contact button: the actuator of `buttonType` 1..7 on the first group, `n` groups
// of `list` stacked downwards, and the link of `linkType` 1..3.
void DrawKnopkaMnogokont(const KontaktList& list, std::int32_t buttonType, std::int32_t linkType,
                         std::int32_t n);
// The pusher of kind `k` 0..9 for a contact of `type` 1..6 under a local system at (x, y)
// turned by `angle` degrees and scaled by `scale`; `atOrigin` 1 puts the contact's lead end
// at (x, y), 0 the blade's midpoint at the outer origin.
void DrawTolkatel(std::int32_t k, std::int32_t type, std::int32_t atOrigin, double x, double y,
                  double angle, double scale);
// The commutation table of a switch, as one host table.
void DrawTablKommut(const ParTablKommut* rec);

}  // namespace orvw2
