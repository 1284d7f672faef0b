#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

namespace kv::finance::payables {

// "Gerar Titulos DARF": the PIS, COFINS and IRRF withheld on the incoming
// invoices of a month become one payable title per tax, payable to the
// supplier that stands for the tax authority, and each invoice is linked to
// the title that carries its tax. A second run for the period replaces the
// open titles of the first.
class DarfTitleGeneration {
public:
    enum Imposto { Pis = 0, Cofins = 1, Irrf = 2 };

    // The company's settings for the generation (CODIGOS).
    struct Configuracao {
        int fornecedor = 0;     // CFCODIGO_RECO
        int despesas[3] = {};   // DS_REGISTROPIS, DS_REGISTROCOFINS, DS_REGISTROIRRF
        bool completa() const;  // the supplier and at least one expense code
    };
    // None when the company has no configuration row. Throws db::DatabaseError.
    static std::optional<Configuracao> configuracao(const QString& empresa);
    // The three lines shown when the configuration is not complete.
    static QString textoParametros();

    struct Pedido {
        QString empresa;
        int mes = 0;
        int ano = 0;
        int diaInicial = 1;
        int diaFinal = 31;
        QDate vencimento;
        int fornecedor = 0;  // CFCODIGO of the invoices' supplier; 0: every supplier
        bool impostos[3] = {};
        QDate hoje = QDate::currentDate();
    };

    // A refusal with the text the user is shown.
    class Recusa : public std::runtime_error {
    public:
        explicit Recusa(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
        const QString& texto() const { return texto_; }

    private:
        QString texto_;
    };

    // The checks of "&Gerar" before anything is read; empty when it may run.
    static QString verificar(const Pedido& pedido);

    struct Titulo {
        Imposto imposto;
        int registro = 0;
        Decimal valor;
        QStringList notas;  // NF_NUMERO of the invoices it carries
    };
    // Runs the generation in one transaction: throws Recusa with "Nenhum
    // lançamento encontrado, verifique !" when no invoice has a checked tax,
    // and Recusa with "Erro ao processar lançamentos, detalhe: ..." for any
    // failure, with everything rolled back. `progresso` hears each invoice.
    static QList<Titulo> gerar(const Pedido& pedido, const std::function<void(int, int)>& progresso = {});

    // "NF(s): 1, 2, 3" wrapped into the four observation lines of 40.
    static QStringList observacoes(const QStringList& notas);
};

}  // namespace kv::finance::payables
