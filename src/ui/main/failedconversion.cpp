/*
 * Shows a failed conversion's description and number, then puts one yes-or-no question and returns
 * the answer as a remedy, which the caller has to carry out.
 */
#include "ui/main/failedconversion.h"

#include "platform/messagebox.h"

namespace vyx::ui {

Remedy AskAfterFailedConversion(const RuntimeError& failure, bool offerShortening) {
    const QString title = QStringLiteral("Error solver");
    MessageBox(failure.Description() + QLatin1Char(' ') + QString::number(failure.Number()));
    // The offer to shorten replaces the offer to clear: a No here returns None without a second
    // question.
    if (offerShortening && failure.Number() == kErrOverflow) {
        return MessageBox(QStringLiteral("Do you want to decrease your input to ONLY 200 figures?"),
                          MsgButtons::YesNo, MsgIcon::None, title) == MsgResult::Yes
                   ? Remedy::ShortenAmount
                   : Remedy::None;
    }
    return MessageBox(QStringLiteral("The error can be caused by your input. Do you want to clear the input "
                                     "field?"),
                      MsgButtons::YesNo, MsgIcon::None, title) == MsgResult::Yes
               ? Remedy::ClearAmount
               : Remedy::None;
}

} // namespace vyx::ui
