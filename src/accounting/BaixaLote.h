#pragma once

#include "accounting/IntegrationRun.h"
#include "accounting/LeituraFontes.h"
#include "accounting/PostagemContabil.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <utility>

// What the settlement routines share: reading the source rows, and the entry
// of one run held until it closes, then checked and written as text records.
namespace kv::accounting {

class IntegracaoContabil;
struct CodigosIntegracao;

// A column's amount (null or blank: 0) and its trimmed text (a column the
// row lacks reads empty).
Decimal ValorColuna(const QSqlRecord& r, const QString& coluna);
QString TextoColuna(const QSqlRecord& r, const QString& coluna);
// A column of a title or item row. Those statements select only the
// columns their readers use, so a column the row lacks is one left out of
// its statement: asking for it throws, naming the column, rather than
// reading as blank.
int PosicaoExigida(const QSqlRecord& r, const QString& coluna);
// The column's place as QSqlRecord::indexOf finds it (-1 when the row has
// none), the place found in a row of the same statement taken again.
int PosicaoColuna(const QSqlRecord& r, const QString& coluna);
QVariant ValorExigido(const QSqlRecord& r, const QString& coluna);
QString TextoExigido(const QSqlRecord& r, const QString& coluna);
Decimal DinheiroExigido(const QSqlRecord& r, const QString& coluna);
// A column's value as ValorColuna reads it.
Decimal ValorDe(const QVariant& valor);
// The title's own amount: its value less what its entry's interest and fine
// lines carry (`acrescimos`), with what its discount line carries given back
// (`descontos`), so that the entry balances the bank's TI_VLRTITULO. The
// title form keeps it in TI_VLRTOTAL, but the writers of documents store
// their value there, and a line released by the title's net value carries
// the whole TI_VLRTITULO, so it is worked out from the lines written.
Decimal ValorProprioTitulo(const QSqlRecord& titulo, const Decimal& acrescimos, const Decimal& descontos);
Decimal ValorProprioTitulo(const Decimal& valorTitulo, const Decimal& acrescimos, const Decimal& descontos);
// What a settlement added to or took from the title, from where the
// settlement keeps it (TI_VLRJUROS, TI_VLRMULTA, TI_VLRDESCONTO, the amount
// paid in TI_VLRBAIXADO): interest, fine and discount beyond what the
// title's own lines of those codes already carry (`dasLinhas`, in that
// order), so that the title's value plus interest and fine less discount is
// what the bank moved. A settlement may keep in those columns the title's
// own parts (the payables window starts from them) or only what it added
// (the receivables window works them out of the amount): whichever adds up
// to the amount paid is taken. `confere` is false when neither does; the
// title's checks then refuse it instead of posting an entry the bank's
// statement would not match.
struct AcrescimosBaixa {
    std::array<Decimal, 3> valores;  // interest, fine, discount
    Decimal pago;                    // what the bank moved
    bool confere = true;
    bool algum() const { return !valores[0].isZero() || !valores[1].isZero() || !valores[2].isZero(); }
};
AcrescimosBaixa AcrescimosDaBaixa(const QSqlRecord& titulo, const std::array<Decimal, 3>& dasLinhas);
// The same from the title's amounts read already (TI_VLRTITULO, and unless
// the title has no amount paid kept, TI_VLRBAIXADO, TI_VLRJUROS,
// TI_VLRMULTA, TI_VLRDESCONTO).
struct ValoresDaBaixa {
    Decimal titulo, baixado, juros, multa, desconto;
    bool semValorBaixado = true;  // TI_VLRBAIXADO null or TI_BAIXADO not "S"
    static ValoresDaBaixa doTitulo(const QSqlRecord& titulo);
};
AcrescimosBaixa AcrescimosDaBaixa(const ValoresDaBaixa& valores, const std::array<Decimal, 3>& dasLinhas);
// The log's finding for a settlement whose amount paid does not add up.
QString MensagemBaixaNaoConfere(const AcrescimosBaixa& a, const Decimal& valorTitulo);
// The line of each configured code an entry writes, in the order of the
// codes (interest, fine, discount), with its code's row among `codigos`:
// the first line of the code among `configurados` (keyed by `chave`); none
// when the title has none or the code is not found. A second line of a code
// is not written.
struct LinhaConfigurada {
    QSqlRecord linha;
    QSqlRecord codigo;
};
std::array<std::optional<LinhaConfigurada>, 3> LinhasConfiguradas(const QList<QSqlRecord>& configurados,
                                                                 const QString& chave,
                                                                 const std::array<int, 3>& configuracao,
                                                                 const CodigosIntegracao& codigos);
// A payable title's lines (alias i) joined to their expense codes (alias
// d), for the statements run once a title. The line's code goes through an
// expression so that the engine reaches the lines by their title: while the
// index of the lines' codes keeps the statistics of an empty table (a new
// installation until its first restore), the engine would otherwise read
// every expense code and every line under each, for every title.
inline const QString kDespesaDoItem =
    QStringLiteral("inner join DESPESAS d on (d.DS_REGISTRO = i.DS_REGISTRO + 0) ");
// Every line of a payable or receivable title, in its order, with what the
// settlement and provision readers take of its code (the code's columns
// null when it is not found; CODIGO_ACHADO, of a payable, its key then):
// its accounts of both integration types, "DDD.DDD", the release flags.
// The readers pick the lines they book from these. With the run's codes
// read (`codigos` open), the statement reads the lines' own columns only
// and CompletarLinhas adds their codes' from the rows read once for the
// run (CodigosDasLinhas), rather than the engine joining every line to its
// code. `soDosCodigos`, when given, keeps the lines of those codes only.
QString SqlLinhasDoTitulo(bool pagar, const CodigosIntegracao& codigos, const QList<int>& soDosCodigos = {});
class CodigosDasLinhas {
public:
    CodigosDasLinhas(bool pagar, const CodigosIntegracao& codigos);
    // Each line with its code's columns after its own; rows that have them
    // (joined by the statement) stay as they are. The lines of one reader
    // come from one statement: their shape is found once, and each code's
    // values once.
    void completar(QList<QSqlRecord>& linhas);

private:
    const QVariantList& doCodigo(const QVariant& chave);
    // The lines' shape with the code's columns set (none: the line names
    // no code).
    const QSqlRecord& comCodigo(const QVariant& chave);

    bool pagar_;
    const CodigosIntegracao& codigos_;
    bool formaFeita_ = false, juntas_ = false;
    QSqlRecord forma_;
    int proprias_ = 0;
    int posicaoChave_ = -1;
    QHash<int, QVariantList> valores_;
    std::map<std::optional<int>, QSqlRecord> comCodigo_;
};
// "DDD.DDD" of an item's code columns (DS_COD1/DS_COD2 or RE_COD1/RE_COD2).
QString CodigoItem(const QSqlRecord& item, const QString& cod1, const QString& cod2);
// The records' bank code: the last BC_CODIGO of the row (the bank account's,
// after the party's) with three digits, "001" when blank or not a number.
QString CodigoBancoRegistro(const QSqlRecord& titulo);
// The same for rows of one statement: the column's place, found once
// (-1 when the row has none), then each row's code.
int PosicaoBancoRegistro(const QSqlRecord& titulo);
QString CodigoBancoRegistro(const QSqlRecord& titulo, int posicao);

// The cost-centre split rows of a payable title's item, as stored, with
// their cost centre's code (RCC_REGISTRO, RCC_PERCRAT, RCC_VALOR, DE_CODIGO).
QList<QSqlRecord> RateiosDoItem(const QString& empresa, const QVariant& titulo, const QVariant& item);
// A split row's four-digit cost centre; empty when it names none.
QString CentroDoRateio(const QSqlRecord& rateio);
// The same of the row's DE_CODIGO read already.
QString CentroDoRateio(const QVariant& codigoCentro);

// The rows a title's own statements returned (its lines), kept while the
// title is checked and posted so that each statement runs once a title. The
// statements are read ahead: given the selection the run's titles came
// from, a statement of lines runs once for the period, its rows read as the
// titles come (see LinhasEmSequencia); a title asked out of that order, or
// without the selection, comes with the next titles of the run in one
// statement (see LinhasPorTitulo). Either way a run asks the database once
// for many titles rather than once a title.
class ConsultasDoTitulo {
public:
    explicit ConsultasDoTitulo(const SelecaoFonte* selecao = nullptr) : selecao_(selecao) {}
    // The rows of `sql` (a statement naming its title as "= :Titulo") for
    // the title `t` among the run's `titulos`.
    // `completar`, when given, works on each title's rows once, before they
    // are kept.
    QList<QSqlRecord> obter(char tipo, const QList<QSqlRecord>& titulos, const QSqlRecord& t, const QString& sql,
                            const QVariantMap& parametros = {},
                            const std::function<void(QList<QSqlRecord>&)>& completar = {});
    // Once a group is done its titles' rows go.
    void limpar() { linhas_.clear(); }

private:
    // The title's key as text: for a row of the run's list, the one kept
    // for its place.
    QString registroDe(const QList<QSqlRecord>& titulos, const QSqlRecord& t) const;

    using Chave = std::pair<char, QString>;  // type and title
    const SelecaoFonte* selecao_;
    QHash<Chave, QList<QSqlRecord>> linhas_;
    // Rows read ahead and not yet asked for, by type and title.
    QHash<Chave, QList<QSqlRecord>> adiante_;
    // Each title's place in the run's list, for the titles that follow it.
    const QList<QSqlRecord>* titulos_ = nullptr;
    int posicaoRegistro_ = -1;
    QHash<QString, qsizetype> posicao_;
    QStringList chaves_;
    std::map<char, std::unique_ptr<LinhasEmSequencia>> sequencias_;
};

// One side of an entry.
struct LinhaLancamento {
    bool debito = true;
    QString conta;
    Decimal valor;
    QString historico;
    QString documento;
    QDate data;
    // The record's other side: one blank instead of nothing.
    bool outroLadoBranco = false;
    // On-Line: the five history lines and the source's identifier (Lc_Ide).
    QStringList historicos;
    QString identificador;
    QString centro;  // the cost centre of a split row (Lc_Ccd or Lc_Ccc)
};

// The history as a text record carries it: layout 3 the five lines joined
// by blanks, the others the first.
QString TextoHistorico(int modoSaida, const QStringList& linhas);

// On-Line: the finding of an account against the chart and the grade of the
// postable accounts, none when it passes (a blank account is the caller's
// own finding). `grau` opens the grade finding; without `pontoFinal` it
// ends on the found grade's closing quote.
std::optional<QString> ContaOnLine(const IntegracaoContabil& run, const QString& conta, const QString& invalida,
                                   const QString& grau, bool pontoFinal = true);
// On-Line: the finding of the account of the interest, fine or discount
// code (`nome` "Juros", "Multa", "Desconto").
std::optional<QString> ContaCodigoOnLine(const IntegracaoContabil& run, const QString& conta, const QString& nome);
// The receivables' checks search the chart in every output mode: On-Line the
// posting's, else the run's PlanoDeContas(). Otherwise as the two above.
std::optional<QString> ContaNoPlano(IntegracaoContabil& run, const QString& conta, const QString& invalida,
                                    const QString& grau, bool pontoFinal = true);
std::optional<QString> ContaCodigoNoPlano(IntegracaoContabil& run, const QString& conta, const QString& nome);
// The last step of a title's checks that passed: On-Line a title already
// among the entries of its month logs "Lançamento já integrado." and is not
// posted; else "Lançamento OK.". `registrar(mensagem, erro)` logs.
template <class Registrar>
bool ConcluirVerificacao(IntegracaoContabil& run, const QDate& data, const QString& identificador,
                         Registrar registrar);
// Whether the run posts On-Line.
bool PostagemOnLine(const IntegracaoContabil& run);
// On-Line: whether the entries of the month of `data` hold the identifier.
// When that month's tables cannot be opened, `registrar` logs why and the
// item ends (ItemInterrompido); held elsewhere, the run ends
// (IntegracaoInterrompida).
template <class Registrar>
bool JaIntegrado(IntegracaoContabil& run, const QDate& data, const QString& identificador, Registrar registrar);

// The lines of one entry, held until the entry closes: written only when
// its debits equal its credits and every line names its account; else the
// log says so with both sums and the file is held back. On-Line they are
// posted as one entry, all or nothing: a failure is logged and ends the
// item.
class LoteTexto {
public:
    explicit LoteTexto(IntegracaoContabil& run) : run_(run) {}
    // The lines are settlements' (not provisions'): a text layout's records
    // of them are kept for their reversal (RegistrarExportadas).
    void exportarBaixas(bool sim) { exportarBaixas_ = sim; }
    void acrescentar(const LinhaLancamento& l) { linhas_ << l; }
    bool vazio() const;  // no line, or every line of 0
    void descartar() { linhas_.clear(); }
    // The lines as they stand, taken out (the worksheet prints them).
    QList<LinhaLancamento> retirar() { return std::exchange(linhas_, {}); }
    // Checks and writes the lines under the bank code `lote`; `registrarErro`
    // takes the log's message.
    template <class Registrar>
    void gravar(const QString& lote, Registrar registrarErro)
    {
        QString erro;
        const Fim fim = gravarLinhas(lote, erro);
        if (!erro.isEmpty())
            registrarErro(erro);
        interromper(fim, erro);
    }

private:
    enum class Fim { Segue, Item, Integracao };
    Fim gravarLinhas(const QString& lote, QString& erro);
    Fim postarOnLine(QString& erro);
    static void interromper(Fim fim, const QString& erro);

    IntegracaoContabil& run_;
    QList<LinhaLancamento> linhas_;
    bool exportarBaixas_ = false;
};

bool JaIntegradoNoPeriodo(IntegracaoContabil& run, const QDate& data, const QString& identificador, QString& erro,
                          bool& emUsoFora);

// A failed look-up of what is integrated already: logged, then the run stops
// when the period's tables are in use elsewhere, else the item alone does.
template <class Registrar>
void RecusarConsultaDeIntegrado(const QString& erro, bool emUso, Registrar registrar)
{
    if (erro.isEmpty())
        return;
    registrar(erro);
    if (emUso)
        throw IntegracaoInterrompida(erro.toStdString());
    throw ItemInterrompido(erro.toStdString());
}

template <class Registrar>
bool JaIntegrado(IntegracaoContabil& run, const QDate& data, const QString& identificador, Registrar registrar)
{
    QString erro;
    bool emUso = false;
    const bool achou = JaIntegradoNoPeriodo(run, data, identificador, erro, emUso);
    RecusarConsultaDeIntegrado(erro, emUso, registrar);
    return achou;
}

// When the settlement of the title the identifier names ("D" payable, "R"
// receivable, then its key) was last cancelled; invalid when never.
QDateTime UltimoCancelamento(const QString& identificador);
// What the entries hold of a settled title's earlier integrations: `viva`
// an integration not undone; `anterior` and written before the title's
// last cancellation, so it belongs to a settlement cancelled since (see
// PostagemContabil::situacao). Reads the cancellations only for a title
// with a live integration.
PostagemContabil::SituacaoIdentificador SituacaoDaBaixa(IntegracaoContabil& run, const QString& identificador,
                                                       QDateTime* cancelamento = nullptr);
// On-Line: whether the settlement now stored is integrated already. A title
// whose settlement was cancelled after its integration is not, wherever
// that integration lies; one never cancelled is when the entries of the
// month of `data` hold it. Errors as JaIntegrado.
bool BaixaJaIntegradaNoPeriodo(IntegracaoContabil& run, const QDate& data, const QString& identificador,
                               QString& erro, bool& emUsoFora);
template <class Registrar>
bool BaixaJaIntegrada(IntegracaoContabil& run, const QDate& data, const QString& identificador, Registrar registrar)
{
    QString erro;
    bool emUso = false;
    const bool achou = BaixaJaIntegradaNoPeriodo(run, data, identificador, erro, emUso);
    RecusarConsultaDeIntegrado(erro, emUso, registrar);
    return achou;
}
// On-Line: the rows that undo what is left of the title's earlier
// integration before its settlement now stored is posted: one written
// before the settlement's last cancellation, wherever it lies; for a title
// never cancelled, one in another month (settled again elsewhere, see
// PostagemContabil::estornoDeOutrosMeses). None otherwise. `meses` gets the
// months it was found in.
QList<LinhaPostagem> EstornoAnterior(IntegracaoContabil& run, const QDate& data, const QString& identificador,
                                     QStringList* meses = nullptr);
// The log's line of such a reversal.
QString MensagemEstorno(const QStringList& meses);
// The rows of a reversal as lines of an entry on `data`.
QList<LinhaLancamento> LinhasDoEstorno(const QList<LinhaPostagem>& estorno, int modoSaida, const QDate& data);

template <class Registrar>
bool ConcluirVerificacao(IntegracaoContabil& run, const QDate& data, const QString& identificador,
                         Registrar registrar)
{
    if (PostagemOnLine(run) &&
        BaixaJaIntegrada(run, data, identificador.left(10), [&](const QString& erro) { registrar(erro, true); })) {
        registrar(QString::fromUtf8("Lançamento já integrado."), true);
        return false;
    }
    QStringList meses;
    if (PostagemOnLine(run) && !EstornoAnterior(run, data, identificador, &meses).isEmpty())
        registrar(MensagemEstorno(meses), false);
    registrar(QString::fromUtf8("Lançamento OK."), false);
    return true;
}

}  // namespace kv::accounting
