#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>

namespace kv::ui {

// One closed month of FECHAMENTO_MENSAL (for every company at once).
struct FechamentoMensal {
    int registro = 0;  // FM_REGISTRO; 0 for a closing not yet stored
    int mes = 0;
    int ano = 0;
    bool financeiro = true;  // closed for financial postings
    bool estoque = true;     // closed for stock movements
};

// A closing that cannot be stored as typed; what() is the text to show.
class FechamentoInvalido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rules and the storage of the monthly closings.
class FechamentosMensais {
public:
    // The closing whose FM_REGISTRO is registro; none for 0 or no row.
    static std::optional<FechamentoMensal> ler(int registro);
    // Months without an incoming invoice after which a supplier becomes
    // inactive: CO_INAFOR of the company's configuration record; 0 when none.
    static int mesesInativacaoFornecedor(const QString& empresa);
    // The last moment of mes/ano moved back `meses` months (a day the earlier
    // month lacks becoming its last day): 6 months before 3/2024 is
    // 30/09/2023 23:59:59.999.
    static QDateTime limiteInativacao(int mes, int ano, int meses);
    // Stores the closing and, when the company's configuration asks for it,
    // marks inactive every supplier whose last incoming invoice was entered
    // on or before the cut-off, all in one transaction: a failure leaves
    // neither. A month outside 1 to 12, a year that is not four digits or a
    // second closing of the same month throws FechamentoInvalido before
    // anything is written. Returns the stored closing's FM_REGISTRO.
    static int gravar(const FechamentoMensal& fechamento, const QString& empresa);
    // Deletes the closing; database errors reach the caller.
    static void excluir(int registro);
};

}  // namespace kv::ui
