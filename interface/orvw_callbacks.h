// The callbacks of the entry library that the host calls while one of its placement processes
// runs: for every cursor move (dynamic non-zero) and every fixed point. A non-zero answer keeps
// the host process running, 0 ends it. `comm` is the host's command code of the process.
#pragma once

#include <cstdint>

#include "export.h"
#include "host/process.h"

// Single symbols: the cursor process, the placement process with an angle, two points.
ORVW_EXPORT std::int32_t CALLBACKORVC(std::int32_t comm, double* x, double* y,
                                      lbRequestRecord* request, lbFantomRecord* fantom,
                                      std::int32_t dynamic);
ORVW_EXPORT std::int32_t CALLBACKORVP(std::int32_t comm, double* x, double* y, double* angle,
                                      lbRequestRecord* request, lbFantomRecord* fantom,
                                      std::int32_t dynamic);
ORVW_EXPORT std::int32_t CALLBACKORVUSTR(std::int32_t comm, double* x, double* y,
                                         lbRequestRecord* request, lbFantomRecord* fantom,
                                         std::int32_t dynamic);
// Fragments.
ORVW_EXPORT std::int32_t CALLBACKORVCMQH(std::int32_t comm, double* x, double* y,
                                         lbRequestRecord* request, lbFantomRecord* fantom,
                                         std::int32_t dynamic);
ORVW_EXPORT std::int32_t CALLBACKORVPMQH(std::int32_t comm, double* x, double* y, double* angle,
                                         lbRequestRecord* request, lbFantomRecord* fantom,
                                         std::int32_t dynamic);
// Mechanical links, by parts and by points.
ORVW_EXPORT std::int32_t CALLBACKORVSVZUKAZOBJ(std::int32_t comm, double* x, double* y,
                                               lbRequestRecord* request, lbFantomRecord* fantom,
                                               std::int32_t dynamic);
ORVW_EXPORT std::int32_t CALLBACKORVSVZUKAZPOINT(std::int32_t comm, double* x, double* y,
                                                 lbRequestRecord* request, lbFantomRecord* fantom,
                                                 std::int32_t dynamic);
// Microchips.
ORVW_EXPORT std::int32_t CALLBACKORVMIK(std::int32_t comm, double* x, double* y,
                                        lbRequestRecord* request, lbFantomRecord* fantom,
                                        std::int32_t dynamic);
