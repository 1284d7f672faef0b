#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

namespace kv::finance::receivables {

// One instalment of a document: its number, suffix, due date and value, the
// part an advance balance pays and whether it is settled when written.
struct Parcela {
    int TI_PARCELA = 0;
    QString PARCELA_STR;
    QDate TI_DTAVENCIMENTO;
    Decimal TI_VLRTITULO;
    Decimal VALOR_UTILIZADO;
    QString FLG_UTILIZACAO = QStringLiteral("N");
    QString TI_BAIXADO = QStringLiteral("N");
    QString FLG_ANTECIPACAO = QStringLiteral("N");
    QString TI_DUPLICATA;
    // The value less the advance used, to cents.
    Decimal VALOR_ATUAL() const;
};

// The instalments of one document and how they are produced: the start date
// of a payment term, the two generators (the caller's count and interval, or
// the payment term's own count), the due dates moved off weekends and
// holidays, the suffixes and the roundings. The invoice, order, purchase and
// entry roots fill the inputs, generate, let the instalment dialog edit the
// list and have the writers turn it into titles.
//
// Holidays (FERIADOS of municipality 0) and the payment term (FORMAPAGTO)
// are read afresh whenever dates are computed. A failure of a generator
// empties the list and leaves its text in `erro`, so that an incomplete list
// is never confirmed.
class InstalmentPlan {
public:
    // "C" receivable, "F" payable; the settle-at-once default of the first
    // instalment for a kind other than "C".
    explicit InstalmentPlan(const QString& tipoTitulo = QStringLiteral("C"), bool baixaPadrao = false);

    struct FormaPagamento {
        bool existe = false;
        int qtdParcelas = 0;
        int ttDias = 0;
        int intervaloDias = 0;
        QString inicio;
        bool alternados = false;
        std::array<int, 10> parcelas{};  // FO_PARCELA01..10, day offsets
    };

    // Inputs.
    QString TipoTitulo;
    bool BaixaPadrao = false;
    QDate DataInicial;  // the base date, then the start date, then the first due date
    int ParcelaInicial = 1;
    int QtdParcelas = 1;
    Decimal ValorTotal;      // count mode
    Decimal ValorDocumento;  // payment-term mode
    int DiasIntervalo = 0;   // also the interval of the daily mode (SpDias)
    QString InicioVencimento;
    int FormaPagto = 0;  // FO_REGISTRO of the payment term
    // Payables regenerate through the payment term's own count.
    bool PorFormaPagto = false;
    QString NumeroDocumento;
    QString IpiPrimeiroVencto = QStringLiteral("N");
    QString SoIpiPrimeiroVencto = QStringLiteral("N");
    Decimal ValorIpi;
    bool PrimeiraSemBaixa = false;
    QString ModoDiaUtil = QStringLiteral("P");
    QString RegraSabado = QStringLiteral("1"), RegraDomingo = QStringLiteral("1"), RegraFeriado = QStringLiteral("1");
    QString RegraSabadoR = QStringLiteral("1"), RegraDomingoR = QStringLiteral("1"),
            RegraFeriadoR = QStringLiteral("1");

    // What the dialog's controls decide.
    bool intervaloMensal = false;  // monthly; holds only while DiasIntervalo is 30
    bool sufixo = false;           // suffixes on
    bool sufixoNumerico = false;   // numbers instead of letters
    Decimal valorAUtilizar;        // the advance balance to use

    QList<Parcela> parcelas;
    QString erro;

    // The start date from DataInicial by the start rule.
    void CalcularDataInicial();
    // Appends instalments ParcelaInicial..QtdParcelas of ValorTotal.
    bool GerarParcelas();
    // Empties the list and builds the payment term's instalments of
    // ValorDocumento with their due dates; false without a payment term.
    bool GerarParcelasFormaPagto();
    // Every due date again, by the payment term. Throws std::runtime_error
    // for an alternating term beyond its ten offsets.
    void RecalcularVencimentos();
    // Empties the list and regenerates by kind and mode.
    bool RecalcularParcelas();
    // The suffix of every row from the current suffix settings.
    void AlterarSufixo();

    // The date moved off a weekend or holiday by the rules of the mode.
    QDate AjustarDiaUtil(const QDate& data) const;
    // "A".."Z" for 1..26, two letters up to 182 (AA for 27, FZ for 182),
    // empty above.
    static QString LetraParcela(int numero);
    // The suffix of instalment n by the settings: empty when off.
    QString sufixoDe(int numero) const;
    // Whether the company's configuration row asks for letter suffixes
    // (CO_DEFAULT_TIPO_SUFIXO "1") rather than numbers.
    static bool SufixoPorLetra(const QString& empresa);

    FormaPagamento formaPagamento() const { return forma_; }
    // Reads payment form `registro` into the plan; whether it exists. The
    // plan's steps each ask for their form: one already read is not read
    // again (another form number is). An unset interval (DiasIntervalo 0)
    // takes the form's FO_INTERVALODIAS.
    bool AbrirFormaPagto(int registro);
    // Holidays are read here; tests and callers may reload them.
    void lerFeriados();

private:
    bool lerFormaPagto(int registro);  // the term's row into forma_, read once per key
    QString marcaBaixa(int numero, const QString& utilizacao) const;
    int deslocamento(int numero) const;  // FO_PARCELAnn; throws beyond ten
    QDate mesSeguinte(const QDate& base, int dia) const;
    QDate proximoVencimento(int numero, QDate& base, int diaReferencia) const;
    QString regra(const QString& r) const { return r.left(1); }

    FormaPagamento forma_;
    std::optional<int> formaLida_;  // the form forma_ holds, once read
    QSet<QDate> feriados_;
};

}  // namespace kv::finance::receivables
