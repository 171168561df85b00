#pragma once
// What a conversion that failed asks the user: the failure is shown, then the error solver offers
// to clear the amount, or, after an overflow where that is offered, to shorten it.

#include "platform/errors.h"

namespace vyx::ui {

enum class Remedy { None, ClearAmount, ShortenAmount };

// Shows the failure and asks; returns the remedy the user accepted.
Remedy AskAfterFailedConversion(const RuntimeError& failure, bool offerShortening);

// How far a remedy shortens an amount.
constexpr int kShortenedAmountLength = 200;

} // namespace vyx::ui
