#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace kv::paradox {
class ParadoxTable;
class ParadoxWriteSet;
}  // namespace kv::paradox

// The On-Line posting into the accounting module's tables: entry rows with
// their numbers, and the balances they move (the account, its cost centre,
// every upper degree, the cost centre's degrees, the company's monthly
// totals). The tables written are held exclusive from the first entry to
// the end of the run; each entry is all or nothing with its balances.
namespace kv::accounting {

// A posting that failed, already logged: the item ends, the entries posted
// before it stay.
struct ItemInterrompido : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The posting tables could not be held, already logged: the run ends before
// anything is posted.
struct IntegracaoInterrompida : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One cost-centre split row of an entry (the split table Rcc of its month).
struct RateioPostagem {
    int codigo = 0;   // Rcc_Codigo: the split row's key
    QString centro;   // Rcc_CentCus: the four-digit cost centre
    Decimal percentual, valor;
};

// One row of an entry.
struct LinhaPostagem {
    QString debito, credito;  // reduced accounts; one blank on a one-sided row
    Decimal valorDebito, valorCredito;
    Decimal valor;                         // Lc_Vlr
    QString centroDebito, centroCredito;   // Lc_Ccd, Lc_Ccc
    QStringList historico;                 // up to five lines
    QString identificador;                 // Lc_Ide
    QString codigoHistorico = QStringLiteral("9999");  // Lc_His
    // Posted after the row, tied to it by Rcc_Reg = Lc_Reg; each moves its
    // cost centre's rows of the accounts.
    QList<RateioPostagem> rateios;
};

// How an account stands in the chart against the grade of postable accounts.
struct SituacaoConta {
    bool existe = false;
    QString grau;  // Pl_Gra as found
};

class PostagemContabil {
public:
    // `grauAnalitico`: the grade every posted account must have;
    // `seteDigitos`: the chart's groups have seven digits (group + sub-group).
    PostagemContabil(const QString& grauAnalitico, bool seteDigitos);
    // What was not written by gravar() never reaches the files.
    ~PostagemContabil();
    PostagemContabil(const PostagemContabil&) = delete;
    PostagemContabil& operator=(const PostagemContabil&) = delete;

    QString grauAnalitico() const { return grauAnalitico_; }

    // Holds the tables of the month of `data`, creating them through the
    // table openers the first time. Empty, or the text naming the table that
    // could not be opened; `emUso` tells a table held elsewhere.
    QString abrirPeriodo(const QDate& data, bool* emUso = nullptr);
    // The account in the chart.
    SituacaoConta conta(const QString& conta) const;
    // Whether the account carries cost centres (Pl_Cus, cost centres in use).
    bool usaCentroCusto(const QString& conta) const;
    // Whether the accounting cost centres hold `centro` (Cc_Cus).
    bool centroCadastrado(const QString& centro);
    // Whether the month's entries (those written by this run too) hold the
    // identifier, compared without regard to case.
    bool jaIntegrado(const QDate& data, const QString& identificador);
    // What the entries of every other month of the books hold of the
    // identifier, turned round: the one-sided rows that undo what is left of
    // an earlier integration (a settlement integrated, cancelled and settled
    // again in another month) on each account it moved, with the bank's
    // part of a multiple entry on the bank account of its batch. None when
    // no other month holds
    // the identifier or what it holds is undone already; `meses` gets the
    // months found ("03/2025"). The months are read once per posting.
    QList<LinhaPostagem> estornoDeOutrosMeses(const QDate& data, const QString& identificador,
                                              QStringList* meses = nullptr);
    // What the entries of every month hold for the identifier, against the
    // last cancellation of its settlement (`cancelamento`, when it happened):
    // entries written before it belong to the cancelled settlement. `viva`:
    // what they moved is not undone yet; `anterior`: and it was written
    // before the cancellation, so the settlement now stored is not among
    // them. Only then `estorno` undoes what they moved on each account, the
    // bank's part of a multiple entry on its batch's bank account (throws
    // when that batch lost its bank row), and `meses` has the months of the
    // settlement entries found ("03/2025"). The months are read once per
    // posting.
    struct SituacaoIdentificador {
        bool viva = false;
        bool anterior = false;
        QList<LinhaPostagem> estorno;
        QStringList meses;
    };
    SituacaoIdentificador situacao(const QString& identificador, const QDateTime& cancelamento);
    // The moment every entry of this run is recorded as written. It is read
    // from the database's clock, the one that dates the cancellations, so a
    // workstation whose clock is off cannot order an entry after a
    // cancellation that came later. Unset, the workstation's clock is used.
    void registrarEscritaEm(const QDateTime& momento) { escritaEm_ = momento; }

    // Posts one entry on `data`: a multiple entry (its rows share a new
    // batch number) or a single entry of one row. Nothing of it stays when a
    // row fails: the exception goes on to the caller. Needs abrirPeriodo().
    // `estornoAntes`: rows that undo an earlier integration, posted first as
    // a multiple entry of their own, all or nothing with the entry.
    void postarLote(const QDate& data, const QList<LinhaPostagem>& linhas, bool multiplo = true,
                    const QList<LinhaPostagem>& estornoAntes = {});
    // Writes what the entries did to the files (each table once); the tables
    // stay held. The balances the entries moved reach their rows here.
    void gravar();
    // After gravar(), the balances of every month held against the sum of
    // its entries: for
    // each postable account's balance row (no cost centre), its month's
    // debit and credit columns against its entries' debits and credits.
    // One line per difference; none when they agree.
    QStringList conferirSaldos();
    // Gives the tables up (after gravar(), or dropping what was not written).
    void liberar();

    // Called before each row of an entry is stored, with its position in the
    // entry (0 first): a test makes a row fail by throwing from it.
    static std::function<void(int linha)>& antesDeCadaLinha();

    // The text of a chart or grade finding, as the checks log them:
    // "<abertura> Esperado grau "5", encontrado grau "4"."
    static QString MensagemGrau(const QString& abertura, const QString& esperado, const QString& encontrado);

private:
    QDateTime escritaEm_;
    struct Periodo;
    struct Ano;
    // Handles opened beside the table openers' while these still held the
    // files, by data file, for segurar() to take.
    using Abertos = std::map<QString, std::unique_ptr<paradox::ParadoxTable>>;
    void abrirJunto(Abertos& abertos, const QString& pasta, const QString& nome, const paradox::ParadoxTable& abridor);
    // The table held exclusive in the run's write set: the one of `abertos`
    // when there is one, or opened.
    paradox::ParadoxTable& segurar(const QString& pasta, const QString& nome, QString& erro,
                                   Abertos* abertos = nullptr);
    Periodo* periodo(const QDate& data);
    void postarLinha(Periodo& p, const QDate& data, const LinhaPostagem& l, const QString& lote);
    void atualizarSaldos(Ano& a, int mes, const LinhaPostagem& l);
    void atualizarLado(Ano& a, int mes, const QString& conta, const QString& centro, const Decimal& v, bool debito);
    void atualizarGraus(Ano& a, int mes, const QString& conta, const Decimal& v, bool debito);
    void atualizarCentroCusto(Ano& a, int mes, const QString& centro, const Decimal& v, bool debito);
    void gravarRateio(Periodo& p, const QString& registro, const LinhaPostagem& l, const RateioPostagem& r);
    // A balance row of the account (and cost centre) from the chart, with v.
    void anexarSaldo(Ano& a, const QString& conta, const QString& centro, const QString& coluna, const Decimal& v);
    void somarRateio(Ano& a, int mes, const QString& conta, const QString& centro, const Decimal& v, bool debito);

    struct LinhaAnterior {
        int periodo = 0;  // year * 100 + month
        QString lote, debito, credito;
        Decimal valorDebito, valorCredito;
        bool multiplo = false;
        bool estorno = false;  // a row of a reversal this posting wrote
        QDateTime escrita;     // when it was written; invalid when not said
    };
    QList<LinhaPostagem> estornoDas(const QList<LinhaAnterior>& linhas, const QString& identificador,
                                    QStringList* meses);
    void lerIntegracoesAnteriores();
    bool anterioresLidas_ = false;
    QHash<QString, QList<LinhaAnterior>> anteriores_;  // by identifier, upper case
    QHash<QString, std::pair<QString, bool>> bancoDoLote_;  // "period|batch" -> account, on the debit side

    QString grauAnalitico_;
    bool seteDigitos_ = false;
    std::unique_ptr<paradox::ParadoxWriteSet> conjunto_;
    std::map<QString, std::unique_ptr<paradox::ParadoxTable>> tabelas_;  // by data file
    std::unique_ptr<paradox::ParadoxTable> plano_, custos_;
    std::map<int, std::unique_ptr<Periodo>> periodos_;  // by year * 100 + month
    std::map<int, std::unique_ptr<Ano>> anos_;
};

}  // namespace kv::accounting
