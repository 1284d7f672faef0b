#pragma once

#include "finance/payables/TFFRdarf_KvMar.h"

#include <QDate>
#include <QString>

namespace kv::finance::payables {

// The tax-form button of the payables portfolio: which guide a tax title
// prints (DARF or GPS), and the guide filled from the title, its company and
// the title the tax was withheld from.
class PortfolioTaxGuides {
public:
    // What the button and the reference edit show for the current row.
    struct Botao {
        bool habilitado = false;
        QString legenda;            // "DARF" or "GPS"
        QString legendaReferencia;  // "Nº Referência (DARF)" or "Identificador (GPS)"
        QString referencia;         // the row's REF_RECOLHIMENTO, trimmed
        bool referenciaHabilitada = false;
    };
    static Botao botao(int origem, const QString& tipoGuias, const QString& referencia, bool baixado);

    // "999.999.999-99" for 11 characters, "999.999.999/9999-99" for 15,
    // "99.999.999/9999-99" for 14; empty for any other length.
    static QString FormatarCnpj(const QString& texto);

    enum class Resultado { Previa, ValorMenor, Nada };
    struct Preparo {
        bool gps = false;
        TFFRdarf_KvMar::Guia guia;
        Resultado resultado = Resultado::Nada;
    };
    // Fills the guide of title `registro` (reference: the typed one, else
    // the stored one; apuração: the last day of the emission month). An open
    // title keeps the typed reference and that apuração date, also when
    // nothing is printed. A total below 10,00 prints nothing. `empresa` is
    // the current company, `cnpj` its CNPJ as configured. Throws
    // db::DatabaseError.
    static Preparo preparar(int registro, const QString& referenciaDigitada, const QString& empresa,
                            const QString& cnpj);

    static QString textoValorMenor();
};

}  // namespace kv::finance::payables
