#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kv::finance::recurring {

// The invoice numbers of one billing run: one sequence for the delivery
// notes ("RO") and one for the contract series, each continuing from the
// highest number stored in the company and series, or from the number the
// user types when there is none. The numbers live only in the run.
class MonthlyBillingNumbers {
public:
    // Asks for a text under a caption; none when the user cancels.
    using Perguntar = std::function<std::optional<QString>(const QString& legenda, const QString& pergunta)>;

    // `numeroDigitado` is the first contract number when the numbering is
    // not sequential.
    MonthlyBillingNumbers(bool sequencial, const QString& numeroDigitado, Perguntar perguntar);

    // The next number of `serie`; none when the run has to stop (the user
    // cancelled, or no number was typed where one is needed), after its box.
    std::optional<int> proximo(const QString& serie);

private:
    std::optional<int> perguntarUltimo(const QString& serie);

    bool sequencial_;
    QString numeroDigitado_;
    Perguntar perguntar_;
    int ultimoRomaneio_ = 0;
    int ultimo_ = 0;
};

}  // namespace kv::finance::recurring
