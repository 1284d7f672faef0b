#pragma once

#include <QString>

#include <array>

namespace kv::invoiceprint {

// The fiscal classes of a run: each item's reduced class code, the legend
// of the invoice's classes and the lettered slots the footers print.
// The slots and the A-codes last for the run (only some headers preset
// them); the legend belongs to one invoice.
class TabelaClasseFiscal {
public:
    QString ItemClassFiscal;     // the current item's reduced code
    QString LegendaClassFiscal;  // "(code) classification  " per class of the invoice
    std::array<QString, 9> LetraClasse;    // slot codes
    std::array<QString, 9> ClasseDaLetra;  // slot classifications (first 20 characters)
    std::array<QString, 9> ClasseCodigoA;  // the classifications that took "A1".."A9"
    int IndiceClasse = 0;

    // The item step: `encontrado` false when the item's product is gone
    // (the previous item's code stays); `reduzida` its PR_CLASSFISCALR,
    // `classe` its PR_CLASSFISCAL.
    void entrarItem(int layoutNota, bool encontrado, const QString& reduzida, const QString& classe);

    // The A-code of a classification: the one it took before, else the
    // first free one, else empty.
    QString LetraClassFiscal(const QString& classe);

private:
    void preencherSlots(int layoutNota, const QString& classe);
};

// The reduced class any product of that classification carries, or empty
// (bound; reads the database).
QString ClasseReduzida(const QString& classe);
// The legend of the classification in the fiscal-class registry, or empty.
QString LegendaClasse(const QString& classe);
// The CFOP of an operation nature, or empty.
QString CodigoNatureza(int registro);

}  // namespace kv::invoiceprint
