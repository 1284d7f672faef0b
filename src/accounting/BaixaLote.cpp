/*
 * Turns the source rows of settled titles into accounting entries that balance. Values are read
 * from the rows by column name, the amount paid is reconciled with the title's value, and accounts
 * are checked against the chart. The lines gathered in a LoteTexto are then posted through the
 * run's posting or turned into text records. ConsultasDoTitulo fetches and keeps the rows of each
 * title, and CodigosDasLinhas adds the code columns a statement left out. The integration checks
 * open the month before asking for its entries, and use the moment of the last cancellation to
 * tell an old integration from the present one. A failure to write an entry travels as a message
 * and an outcome, and becomes an exception after the message is logged.
 */
#include "accounting/BaixaLote.h"

#include "accounting/BaixasPagar.h"
#include "accounting/HistoryTemplates.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "common/Formatting.h"

#include <QLocale>
#include <QSqlField>

#include <algorithm>
#include <vector>

namespace kv::accounting {

// A column the row lacks has place -1, whose value is an invalid variant, so ValorDe gives 0 for
// it. DinheiroExigido is the variant that throws instead.
Decimal ValorColuna(const QSqlRecord& r, const QString& coluna)
{
    return ValorDe(r.value(PosicaoColuna(r, coluna)));
}

Decimal ValorDe(const QVariant& v)
{
    const QString t = v.toString().trimmed();
    // The blank test comes before the parsing, so text made of spaces counts as 0 and never
    // reaches Decimal::fromString.
    if (v.isNull() || t.isEmpty())
        return Decimal();
    // The driver scales an exact NUMERIC(18,4) in floating point, so 7.8800
    // can come as "7.880000000000001": no amount has more than four places.
    const Decimal d = Decimal::fromString(t);
    // Amounts with four places or fewer keep their scale as read; a longer one such as
    // 7.880000000000001 is rounded to 7.8800.
    return d.scale() > 4 ? d.rounded(4) : d;
}

QString TextoColuna(const QSqlRecord& r, const QString& coluna)
{
    return r.value(PosicaoColuna(r, coluna)).toString().trimmed();
}

namespace {

// Where a column was found last, and in rows of which statement: the rows
// one statement gives share their column names' text, so the first name's
// text and the count tell the statement. The first name is held, so that its
// text is never freed and taken again by another statement's names.
struct PosicaoVista {
    QString primeiroNome;
    // The -1 here matches no row's count, so a fresh entry cannot be mistaken for a place already
    // found.
    int colunas = -1;
    int posicao = -1;
};

}  // namespace

// The places are remembered by column name, one statement for each name: asking for the same
// column in rows of another statement searches again and replaces what was kept. The table belongs
// to the thread, so readers in several threads need no lock.
int PosicaoColuna(const QSqlRecord& titulo, const QString& coluna)
{
    // A reader asks the same few columns of every row, and the driver's own
    // search compares every name before it, ignoring case: the place found
    // in the statement's first row is taken again for its other rows.
    thread_local QHash<QString, PosicaoVista> vistas;
    const int colunas = titulo.count();
    const QString primeiro = colunas > 0 ? titulo.fieldName(0) : QString();
    PosicaoVista& vista = vistas[coluna];
    // The names are compared by the address of their text and not by content, which costs nothing
    // per row. Two statements whose first columns merely have the same name are thus still told
    // apart. A column that was not found (-1) is searched again each time.
    if (vista.colunas == colunas && vista.posicao >= 0 && !primeiro.isNull() &&
        vista.primeiroNome.constData() == primeiro.constData())
        return vista.posicao;
    const int i = titulo.indexOf(coluna);
    vista = PosicaoVista{primeiro, colunas, i};
    return i;
}

// Throws std::logic_error, since a missing column means the statement and its reader disagree, not
// that the data is blank. A column that is there but null passes, and its readers turn it into 0
// or empty text.
int PosicaoExigida(const QSqlRecord& titulo, const QString& coluna)
{
    const int i = PosicaoColuna(titulo, coluna);
    if (i < 0)
        throw std::logic_error("A coluna " + coluna.toStdString() + " falta na consulta.");
    return i;
}

QVariant ValorExigido(const QSqlRecord& titulo, const QString& coluna)
{
    return titulo.value(PosicaoExigida(titulo, coluna));
}

QString TextoExigido(const QSqlRecord& titulo, const QString& coluna)
{
    return ValorExigido(titulo, coluna).toString().trimmed();
}

Decimal DinheiroExigido(const QSqlRecord& titulo, const QString& coluna)
{
    return ValorDe(ValorExigido(titulo, coluna));
}

Decimal ValorProprioTitulo(const QSqlRecord& titulo, const Decimal& acrescimos, const Decimal& descontos)
{
    return ValorProprioTitulo(DinheiroExigido(titulo, "TI_VLRTITULO"), acrescimos, descontos);
}

// With a title of 110 whose entry carries 10 of interest and fine and 5 of discount, the own
// amount is 110 - 10 + 5 = 105. The entry then adds up again: 105 + 10 - 5 = 110.
Decimal ValorProprioTitulo(const Decimal& valorTitulo, const Decimal& acrescimos, const Decimal& descontos)
{
    return valorTitulo - acrescimos + descontos;
}

// Reads by ValorColuna and not by DinheiroExigido, so an amount column absent from the statement
// counts as 0 here.
ValoresDaBaixa ValoresDaBaixa::doTitulo(const QSqlRecord& titulo)
{
    ValoresDaBaixa v;
    v.titulo = ValorColuna(titulo, "TI_VLRTITULO");
    // A title settled before the amount was kept, or a provision: the
    // title's value is what moves.
    v.semValorBaixado =
        titulo.value("TI_VLRBAIXADO").isNull() || TextoColuna(titulo, "TI_BAIXADO") != QLatin1String("S");
    // The other amounts stay at their defaults without an amount paid, and AcrescimosDaBaixa
    // returns before it looks at them.
    if (!v.semValorBaixado) {
        v.baixado = ValorColuna(titulo, "TI_VLRBAIXADO");
        v.juros = ValorColuna(titulo, "TI_VLRJUROS");
        v.multa = ValorColuna(titulo, "TI_VLRMULTA");
        v.desconto = ValorColuna(titulo, "TI_VLRDESCONTO");
    }
    return v;
}

AcrescimosBaixa AcrescimosDaBaixa(const QSqlRecord& titulo, const std::array<Decimal, 3>& dasLinhas)
{
    return AcrescimosDaBaixa(ValoresDaBaixa::doTitulo(titulo), dasLinhas);
}

// Tries two readings of the stored interest, fine and discount, and takes the first whose sum
// equals the amount paid less the title's value. The comparisons are exact, with no tolerance for
// cents.
AcrescimosBaixa AcrescimosDaBaixa(const ValoresDaBaixa& v, const std::array<Decimal, 3>& dasLinhas)
{
    AcrescimosBaixa a;
    const Decimal valor = v.titulo;
    // With no amount paid kept, the title's value counts as paid, nothing is added and the check
    // passes.
    if (v.semValorBaixado) {
        a.pago = valor;
        return a;
    }
    a.pago = v.baixado;
    const std::array<Decimal, 3> colunas = {v.juros, v.multa, v.desconto};
    const Decimal diferenca = a.pago - valor;
    const auto soma = [](const std::array<Decimal, 3>& v) { return v[0] + v[1] - v[2]; };
    // First reading: the columns hold what the settlement added. A title of 100 paid with 107,
    // with interest 5 and fine 2, gives 5 + 2 - 0 = 7, the same as 107 - 100.
    if (soma(colunas) == diferenca) {
        a.valores = colunas;
        return a;
    }
    // Second reading: the columns include what the title's own lines carry. A title of 105 with an
    // interest line of 5, paid with 107, keeps interest 5 and fine 2. Their sum of 7 is not 107 -
    // 105 = 2, but less the line's 5 it leaves interest 0 and fine 2, which is.
    std::array<Decimal, 3> alem;
    for (std::size_t i = 0; i < 3; ++i)
        alem[i] = colunas[i] - dasLinhas[i];
    if (soma(alem) == diferenca) {
        a.valores = alem;
        return a;
    }
    // Neither reading adds up: the stored columns are returned as they are, so that
    // MensagemBaixaNaoConfere can show them beside the two totals.
    a.valores = colunas;
    a.confere = false;
    return a;
}

// The Brazilian locale is given explicitly, so the figures in the log do not depend on the
// machine's settings.
QString MensagemBaixaNaoConfere(const AcrescimosBaixa& a, const Decimal& valorTitulo)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return QString::fromUtf8("Valor baixado ") + ValorHistorico(a.pago, brasil) +
           QString::fromUtf8(" não confere com o título ") + ValorHistorico(valorTitulo, brasil) +
           QString::fromUtf8(", juros ") + ValorHistorico(a.valores[0], brasil) + QString::fromUtf8(", multa ") +
           ValorHistorico(a.valores[1], brasil) + QString::fromUtf8(" e desconto ") +
           ValorHistorico(a.valores[2], brasil) + ".";
}

// The result keeps the places of `configuracao`, so place 1 stays the fine even when place 0 is
// empty. Callers must test each place before using it.
std::array<std::optional<LinhaConfigurada>, 3> LinhasConfiguradas(const QList<QSqlRecord>& configurados,
                                                                 const QString& chave,
                                                                 const std::array<int, 3>& configuracao,
                                                                 const CodigosIntegracao& codigos)
{
    std::array<std::optional<LinhaConfigurada>, 3> linhas;
    for (std::size_t i = 0; i < configuracao.size(); ++i) {
        const int k = configuracao[i];
        // A code of 0 or less is treated as not configured; without this test, a line whose code
        // is null would read as 0 and match it.
        if (k <= 0)
            continue;
        const auto achada = std::find_if(configurados.begin(), configurados.end(),
                                         [&](const QSqlRecord& r) { return r.value(chave).toInt() == k; });
        if (achada == configurados.end())
            continue;
        // The code's row is copied beside the line, so the result does not depend on either source
        // list staying alive.
        if (const auto codigo = codigos.localizar(k))
            linhas[i] = LinhaConfigurada{*achada, *codigo};
    }
    return linhas;
}

namespace {

// The code's columns a line of each side takes, as SqlLinhasDoTitulo
// joins them.
const QStringList& blColunasDoCodigo(bool pagar)
{
    // The order matters: doCodigo gathers the values in this order and completar appends the
    // columns in it, so the two are matched by place. The first name also tells whether the
    // statement has joined the codes already.
    static const QStringList despesa = {"DS_CTDEB",   "DS_CTCRE", "DS_CONTACOMPLETA",      "DS_CONTACOMPLETACRED",
                                        "DS_COD1",    "DS_COD2",  "DS_LIB_PELOVLRLIQUIDO", "DS_LIBERACONTABILIDADE",
                                        "DS_REGIMECAIXA"};
    static const QStringList receita = {"RE_CTDEB", "RE_CTCRE", "RE_CONTACOMPLETA",      "RE_CONTACOMPLETACRED",
                                        "RE_COD1",  "RE_COD2",  "RE_LIBERACONTABILIDADE"};
    return pagar ? despesa : receita;
}

}  // namespace

// The codes are held by reference, so they must outlive this object. `pagar` fixes the columns and
// the key for its whole life.
CodigosDasLinhas::CodigosDasLinhas(bool pagar, const CodigosIntegracao& codigos) : pagar_(pagar), codigos_(codigos)
{
}

// A code that is not found is kept too, as an empty list, so it is looked for once. The reference
// points into the hash and may not outlast the next insertion; comCodigo uses it up before asking
// for another code.
const QVariantList& CodigosDasLinhas::doCodigo(const QVariant& chave)
{
    static const QVariantList nenhum;
    if (chave.isNull())
        return nenhum;
    const int k = chave.toInt();
    if (const auto it = valores_.constFind(k); it != valores_.constEnd())
        return *it;
    QVariantList valores;
    if (const auto codigo = codigos_.localizar(k)) {
        for (const QString& c : blColunasDoCodigo(pagar_))
            valores << codigo->value(c);
        // The key goes last because completar appends CODIGO_ACHADO after the other columns. It is
        // added only when the code was found, so a null there tells that it was not.
        if (pagar_)
            valores << k;
    }
    return *valores_.insert(k, valores);
}

// The shape is taken from the first line of the first list that is not empty, and is kept for
// later calls. One object must therefore serve lines of a single statement, as their columns are
// matched by place.
void CodigosDasLinhas::completar(QList<QSqlRecord>& linhas)
{
    if (linhas.isEmpty())
        return;
    const QStringList& colunas = blColunasDoCodigo(pagar_);
    if (!formaFeita_) {
        formaFeita_ = true;
        forma_ = linhas.first();
        // Rows the statement joined to their codes have them already.
        juntas_ = forma_.indexOf(colunas.first()) >= 0;
        // Counted before the code's columns are appended: the line's own columns lie below this
        // place and the code's start at it.
        proprias_ = forma_.count();
        posicaoChave_ = forma_.indexOf(pagar_ ? QStringLiteral("DS_REGISTRO") : QStringLiteral("RE_REGISTRO"));
        for (const QString& c : colunas)
            forma_.append(QSqlField(c, QMetaType(QMetaType::QString)));
        if (pagar_)
            forma_.append(QSqlField(QStringLiteral("CODIGO_ACHADO"), QMetaType(QMetaType::Int)));
        // The shape starts with null code columns, which is what a line without a code, or with
        // one not found, ends up with.
        for (int c = proprias_; c < forma_.count(); ++c)
            forma_.setValue(c, QVariant());
    }
    if (juntas_)
        return;
    for (QSqlRecord& linha : linhas) {
        // This is a copy of the row prepared for the code, so filling in the line's own columns
        // leaves the prepared row unchanged for the next line of that code. A statement without
        // the key column is handled as lines with no code.
        QSqlRecord completa = comCodigo(posicaoChave_ >= 0 ? linha.value(posicaoChave_) : QVariant());
        for (int i = 0; i < proprias_; ++i)
            completa.setValue(i, linha.value(i));
        linha = completa;
    }
}

// Lines that name no code share one entry under the empty key, apart from code 0. The rows live in
// a std::map, so references given out earlier stay valid as others are added.
const QSqlRecord& CodigosDasLinhas::comCodigo(const QVariant& chave)
{
    // The lines of one code share its columns: each code's are set once,
    // on a row of the lines' shape, and a line takes that row's copy.
    const std::optional<int> k = chave.isNull() ? std::nullopt : std::optional<int>(chave.toInt());
    if (const auto it = comCodigo_.find(k); it != comCodigo_.end())
        return it->second;
    // The values of the first line's own columns come along in this copy; completar overwrites
    // them all for each line.
    QSqlRecord r = forma_;
    // A code not found leaves its columns null, as the join would.
    const QVariantList& codigo = doCodigo(chave);
    for (qsizetype c = 0; c < codigo.size(); ++c)
        r.setValue(proprias_ + int(c), codigo[c]);
    return comCodigo_.emplace(k, std::move(r)).first->second;
}

namespace {

QString blSqlLinhasDoTitulo(bool pagar, const CodigosIntegracao& codigos)
{
    // The short form is used only when the codes are open and not empty; otherwise the engine
    // joins them, and completar then leaves the rows alone. Both forms name the key column that
    // completar searches for.
    if (codigos.aberta && !codigos.porRegistro.isEmpty())
        return pagar ? QStringLiteral("select i.TI_REGISTRO, i.IT_REGISTRO, i.IT_VLRTOTAL, i.IT_DESCRICAO, "
                                      "i.DS_REGISTRO from FORTITITENS i where i.TI_REGISTRO = :Titulo "
                                      "order by i.IT_REGISTRO")
                     : QStringLiteral("select i.TI_REGISTRO, i.IT_REGISTRO, i.IT_VLRTOTAL, i.IT_DESCRICAO, "
                                      "i.RE_REGISTRO from CLITITITENS i where i.TI_REGISTRO = :Titulo "
                                      "order by i.IT_REGISTRO");
    if (pagar)
        return QStringLiteral("select i.TI_REGISTRO, i.IT_REGISTRO, i.IT_VLRTOTAL, i.IT_DESCRICAO, i.DS_REGISTRO, "
                              "d.DS_CTDEB, d.DS_CTCRE, d.DS_CONTACOMPLETA, d.DS_CONTACOMPLETACRED, d.DS_COD1, d.DS_COD2, "
                              "d.DS_LIB_PELOVLRLIQUIDO, d.DS_LIBERACONTABILIDADE, d.DS_REGIMECAIXA, "
                              "d.DS_REGISTRO as CODIGO_ACHADO from FORTITITENS i "
                              "left join DESPESAS d on (d.DS_REGISTRO = i.DS_REGISTRO + 0) "
                              "where i.TI_REGISTRO = :Titulo order by i.IT_REGISTRO");
    return QStringLiteral("select i.TI_REGISTRO, i.IT_REGISTRO, i.IT_VLRTOTAL, i.IT_DESCRICAO, i.RE_REGISTRO, "
                          "r.RE_CTDEB, r.RE_CTCRE, r.RE_CONTACOMPLETA, r.RE_CONTACOMPLETACRED, r.RE_COD1, r.RE_COD2, "
                          "r.RE_LIBERACONTABILIDADE from CLITITITENS i "
                          "left join RECEITAS r on (r.RE_REGISTRO = i.RE_REGISTRO) "
                          "where i.TI_REGISTRO = :Titulo order by i.IT_REGISTRO");
}

}  // namespace

// `soDosCodigos` adds a condition to either form of the statement; an empty list means no filter,
// not a filter that lets nothing through.
QString SqlLinhasDoTitulo(bool pagar, const CodigosIntegracao& codigos, const QList<int>& soDosCodigos)
{
    QString sql = blSqlLinhasDoTitulo(pagar, codigos);
    if (soDosCodigos.isEmpty())
        return sql;
    QStringList lista;
    for (const int c : soDosCodigos)
        lista << QString::number(c);
    // Those lines are few: they are reached by their code's index, each
    // finding its title by the key, rather than every line of the period's
    // titles read to keep a few.
    const QString ordem = QStringLiteral(" order by i.IT_REGISTRO");
    // The condition has to go before the ordering, so the text is inserted there. For a payable
    // with codes 12 and 15 it reads "and i.DS_REGISTRO in (12, 15)". Changing the ordering's text
    // in the statements means changing `ordem` too.
    sql.insert(sql.lastIndexOf(ordem), QStringLiteral(" and i.%1 in (%2)")
                                           .arg(pagar ? QStringLiteral("DS_REGISTRO") : QStringLiteral("RE_REGISTRO"),
                                                lista.join(QStringLiteral(", "))));
    // The text "= :Titulo" survives the change, as ConsultasDoTitulo needs the statement to name
    // its title that way.
    sql.replace(QStringLiteral("i.TI_REGISTRO = :Titulo"), QStringLiteral("i.TI_REGISTRO + 0 = :Titulo"));
    return sql;
}

// Codes 12 and 5 give "012.005". Both columns must be in the row, or ValorExigido throws.
QString CodigoItem(const QSqlRecord& item, const QString& cod1, const QString& cod2)
{
    return StrZero(ValorExigido(item, cod1).toLongLong(), 3) + "." + StrZero(ValorExigido(item, cod2).toLongLong(), 3);
}

int PosicaoBancoRegistro(const QSqlRecord& titulo)
{
    // The search goes on after a match so that the last one wins; QSqlRecord::indexOf would stop
    // at the first, which is the party's.
    int posicao = -1;
    for (int i = 0; i < titulo.count(); ++i)
        if (titulo.fieldName(i).compare(QLatin1String("BC_CODIGO"), Qt::CaseInsensitive) == 0)
            posicao = i;
    return posicao;
}

QString CodigoBancoRegistro(const QSqlRecord& titulo)
{
    return CodigoBancoRegistro(titulo, PosicaoBancoRegistro(titulo));
}

QString CodigoBancoRegistro(const QSqlRecord& titulo, int posicao)
{
    const QVariant valor = posicao >= 0 ? titulo.value(posicao) : QVariant();
    // `ok` stays false for a null or a missing column, as nothing is converted then, so these take
    // the same "001" as text that is not a number. A value of " 33 " gives "033".
    bool ok = false;
    const qint64 n = valor.isNull() ? 0 : valor.toString().trimmed().toLongLong(&ok);
    return ok ? StrZero(n, 3) : QStringLiteral("001");
}

bool LoteTexto::vazio() const
{
    return std::all_of(linhas_.begin(), linhas_.end(), [](const LinhaLancamento& l) { return l.valor.isZero(); });
}

QString TextoHistorico(int modoSaida, const QStringList& linhas)
{
    // An empty list gives an empty history in either case, since value(0) does not fail when there
    // is no first line.
    return modoSaida == TextoLayout3 ? linhas.join(QLatin1Char(' ')) : linhas.value(0);
}

namespace {

// Returns the finding's text, or nothing when the account passes. The account's existence is
// tested before its grade, so an account yields one finding at most, and a blank one yields none
// here because its caller reports it.
std::optional<QString> achadoNoPlano(const PostagemContabil& plano, const QString& conta, const QString& invalida,
                                     const QString& grau, bool pontoFinal)
{
    if (conta.trimmed().isEmpty())
        return std::nullopt;
    const SituacaoConta s = plano.conta(conta);
    if (!s.existe)
        return invalida;
    const QString esperado = plano.grauAnalitico();
    if (s.grau == esperado)
        return std::nullopt;
    // The message is built with its final mark, and the last character is cut when the caller
    // wants to continue or end the sentence itself.
    QString texto = PostagemContabil::MensagemGrau(grau, esperado, s.grau);
    if (!pontoFinal)
        texto.chop(1);
    return texto;
}

// The shared opening of both findings about a code's account: "Juros" gives "Conta Contábil da
// Receita de Juros", to which the callers add the reason.
QString aberturaCodigo(const QString& nome)
{
    return QString::fromUtf8("Conta Contábil da Receita de ") + nome;
}

}  // namespace

// Without a posting there is no chart to check against, so the account passes; ContaNoPlano falls
// back on the run's own chart instead.
std::optional<QString> ContaOnLine(const IntegracaoContabil& run, const QString& conta, const QString& invalida,
                                   const QString& grau, bool pontoFinal)
{
    if (!run.Postagem)
        return std::nullopt;
    return achadoNoPlano(*run.Postagem, conta, invalida, grau, pontoFinal);
}

std::optional<QString> ContaNoPlano(IntegracaoContabil& run, const QString& conta, const QString& invalida,
                                    const QString& grau, bool pontoFinal)
{
    return achadoNoPlano(run.Postagem ? *run.Postagem : run.PlanoDeContas(), conta, invalida, grau, pontoFinal);
}

// The left join keeps a split row whose cost centre is not found; its DE_CODIGO is then null and
// CentroDoRateio gives an empty text.
QList<QSqlRecord> RateiosDoItem(const QString& empresa, const QVariant& titulo, const QVariant& item)
{
    // Ordered by an expression of the key: ordered by the key itself, the
    // engine walks the key's whole index for the few rows of one line.
    return LinhasConsulta(QStringLiteral("select r.RCC_REGISTRO, r.RCC_PERCRAT, r.RCC_VALOR, d.DE_CODIGO "
                                         "from RATEIOCENTROCUSTO r "
                                         "left join DEPARTAMENTOS d on (d.DE_REGISTRO = r.DE_REGISTRO) "
                                         "where r.CECODEMP = :Empresa and r.TI_REGISTRO = :Titulo and "
                                         "r.IT_REGISTRO = :Item order by r.RCC_REGISTRO + 0"),
                          {{"Empresa", empresa}, {"Titulo", titulo}, {"Item", item}});
}

// Looks first among the rows already kept, then among those read ahead, and only then asks the
// database. Rows are kept by `tipo` and title alone, so each letter must stand for one statement
// with the same parameters and the same `completar`.
QList<QSqlRecord> ConsultasDoTitulo::obter(char tipo, const QList<QSqlRecord>& titulos, const QSqlRecord& t,
                                           const QString& sql, const QVariantMap& parametros,
                                           const std::function<void(QList<QSqlRecord>&)>& completar)
{
    // The run's titles come from one statement: the key's place is found
    // once for them.
    if (titulos_ != &titulos)
        posicaoRegistro_ = -1;
    // This has to come before registroDe, which reads the key from this place when the row is not
    // one of the run's list.
    if (posicaoRegistro_ < 0 || titulos_ != &titulos)
        posicaoRegistro_ = PosicaoColuna(t, QStringLiteral("TI_REGISTRO"));
    const QString registro = registroDe(titulos, t);
    const Chave chave{tipo, registro};
    if (const auto it = linhas_.constFind(chave); it != linhas_.constEnd())
        return *it;
    if (!adiante_.contains(chave)) {
        // The run's list is recognised by its address, so it must stay in place and unchanged
        // while its titles are asked for. With another list, the places, the rows read ahead and
        // the open sequences of the old one are dropped together.
        if (titulos_ != &titulos) {
            titulos_ = &titulos;
            posicao_.clear();
            chaves_.clear();
            adiante_.clear();
            sequencias_.clear();
            for (qsizetype i = 0; i < titulos.size(); ++i) {
                const QSqlRecord& r = titulos[i];
                chaves_ << r.value(PosicaoColuna(r, QStringLiteral("TI_REGISTRO"))).toString();
                posicao_.insert(chaves_.last(), i);
            }
        }
        // A title that is not in the list gets -1 here: it skips the sequence and is read by
        // itself below.
        const qsizetype inicio = posicao_.value(registro, -1);
        std::optional<QHash<QString, QList<QSqlRecord>>> lidas;
        if (selecao_ && inicio >= 0) {
            // Each type has its own sequence, made at its first use and advanced as the titles
            // come. When it cannot serve this title it gives nothing, and the statement by batches
            // takes over.
            std::unique_ptr<LinhasEmSequencia>& sequencia = sequencias_[tipo];
            if (!sequencia)
                sequencia = std::make_unique<LinhasEmSequencia>(sql, *selecao_, parametros);
            lidas = sequencia->ler(inicio, chaves_, posicao_);
        }
        if (!lidas) {
            // This title and those after it, read in one statement.
            QVariantList proximos;
            if (inicio < 0)
                proximos << t.value(PosicaoColuna(t, QStringLiteral("TI_REGISTRO")));
            else
                for (qsizetype i = inicio; i < std::min<qsizetype>(titulos.size(), inicio + kTitulosPorLeitura); ++i)
                    proximos << titulos[i].value(PosicaoColuna(titulos[i], QStringLiteral("TI_REGISTRO")));
            lidas = LinhasPorTitulo(sql, proximos, parametros);
        }
        for (auto it = lidas->constBegin(); it != lidas->constEnd(); ++it)
            adiante_.insert(Chave{tipo, it.key()}, it.value());
    }
    // A title without rows gives an empty list, which is kept like any other, so its statement
    // does not run again before limpar(). Rows read ahead move out here, and `completar` therefore
    // works on them once.
    QList<QSqlRecord> linhas = adiante_.take(chave);
    if (completar)
        completar(linhas);
    return *linhas_.insert(chave, std::move(linhas));
}

QString ConsultasDoTitulo::registroDe(const QList<QSqlRecord>& titulos, const QSqlRecord& t) const
{
    // A title is asked for by each of its reads: its key is not read from
    // the record again (a record's value makes and drops a field).
    const QSqlRecord* primeiro = titulos.constData();
    // Comparing pointers of different arrays with < has no defined order, and `t` may lie outside
    // the list; std::less gives a total order for them.
    const std::less<const QSqlRecord*> antes;
    // When `t` lies within the list's storage, its distance from the first row is its place in
    // chaves_. The size test guards that index while the keys are not those of this list.
    if (titulos_ == &titulos && chaves_.size() == titulos.size() && !antes(&t, primeiro) &&
        antes(&t, primeiro + titulos.size()))
        return chaves_[&t - primeiro];
    return t.value(posicaoRegistro_).toString();
}

QString CentroDoRateio(const QSqlRecord& rateio)
{
    return CentroDoRateio(rateio.value("DE_CODIGO"));
}

QString CentroDoRateio(const QVariant& codigoCentro)
{
    bool numero = false;
    // A code of 12 gives "0012". The null is tested apart from the conversion, so that a missing
    // centre does not come out as "0000".
    const qint64 codigo = codigoCentro.toLongLong(&numero);
    return numero && !codigoCentro.isNull() ? StrZero(codigo, 4) : QString();
}

// Both conditions count: the mode alone does not ensure that the run has a posting to ask.
bool PostagemOnLine(const IntegracaoContabil& run)
{
    return run.ModoSaida == OnLine && run.Postagem;
}

std::optional<QString> ContaCodigoOnLine(const IntegracaoContabil& run, const QString& conta, const QString& nome)
{
    return ContaOnLine(run, conta, aberturaCodigo(nome) + QString::fromUtf8(" inválida."),
                       aberturaCodigo(nome) + QString::fromUtf8(" com grau inválido."));
}

std::optional<QString> ContaCodigoNoPlano(IntegracaoContabil& run, const QString& conta, const QString& nome)
{
    return ContaNoPlano(run, conta, aberturaCodigo(nome) + QString::fromUtf8(" inválida."),
                        aberturaCodigo(nome) + QString::fromUtf8(" com grau inválido."));
}

// The month must be opened before its entries are asked for. A false result with `erro` filled
// means that nothing could be found out, so callers must look at `erro` first, as
// RecusarConsultaDeIntegrado does.
bool JaIntegradoNoPeriodo(IntegracaoContabil& run, const QDate& data, const QString& identificador, QString& erro,
                          bool& emUsoFora)
{
    if (!run.Postagem)
        return false;
    bool emUso = false;
    erro = run.Postagem->abrirPeriodo(data, &emUso);
    emUsoFora = emUso;
    return erro.isEmpty() && run.Postagem->jaIntegrado(data, identificador);
}

QDateTime UltimoCancelamento(const QString& identificador)
{
    const QString id = identificador.trimmed().toUpper();
    bool numero = false;
    const qint64 titulo = id.mid(1).toLongLong(&numero);
    // An identifier such as "D123" is split into type "D" and title 123. One without a number
    // after its letter names no title and reads as never cancelled, without a query.
    if (id.size() < 2 || !numero)
        return {};
    const QList<QSqlRecord> linhas = LinhasConsulta(
        QStringLiteral("select max(BC_MOMENTO) as MOMENTO from BAIXAS_CANCELADAS "
                       "where BC_TIPO = :Tipo and TI_REGISTRO = :Titulo"),
        {{"Tipo", id.left(1)}, {"Titulo", titulo}});
    // The max of no rows still gives one row, holding null, which becomes an invalid date: the
    // sign of a title never cancelled.
    return linhas.isEmpty() ? QDateTime() : linhas.first().value("MOMENTO").toDateTime();
}

// Needs run.Postagem to be set; its callers test that first. `cancelamento` is written only for a
// live integration, so the caller should pass it in invalid.
PostagemContabil::SituacaoIdentificador SituacaoDaBaixa(IntegracaoContabil& run, const QString& identificador,
                                                       QDateTime* cancelamento)
{
    PostagemContabil::SituacaoIdentificador s = run.Postagem->situacao(identificador, {});
    if (!s.viva)
        return s;
    const QDateTime c = UltimoCancelamento(identificador);
    if (cancelamento)
        *cancelamento = c;
    // Asked a second time with the moment of cancellation, since only then can the answer say
    // whether the integration was written before it.
    return c.isValid() ? run.Postagem->situacao(identificador, c) : s;
}

bool BaixaJaIntegradaNoPeriodo(IntegracaoContabil& run, const QDate& data, const QString& identificador,
                               QString& erro, bool& emUsoFora)
{
    if (!run.Postagem)
        return false;
    bool emUso = false;
    erro = run.Postagem->abrirPeriodo(data, &emUso);
    emUsoFora = emUso;
    if (!erro.isEmpty())
        return false;
    // Nothing left of any integration (none, or undone since): not
    // integrated, even when the month holds the undone one.
    QDateTime cancelamento;
    const PostagemContabil::SituacaoIdentificador s = SituacaoDaBaixa(run, identificador, &cancelamento);
    if (!s.viva)
        return false;
    // An integration of the 5th with a cancellation on the 8th is an earlier one, so the
    // settlement counts as not integrated. One written on the 10th, after that cancellation,
    // counts as integrated, whatever its month.
    if (cancelamento.isValid())
        return !s.anterior;
    return run.Postagem->jaIntegrado(data, identificador);
}

// Complements BaixaJaIntegradaNoPeriodo: what that one takes for the present settlement's
// integration is not undone here. The identifier is cut to ten characters, as ConcluirVerificacao
// does before its own check.
QList<LinhaPostagem> EstornoAnterior(IntegracaoContabil& run, const QDate& data, const QString& identificador,
                                     QStringList* meses)
{
    if (!PostagemOnLine(run) || !run.Postagem)
        return {};
    QDateTime cancelamento;
    const PostagemContabil::SituacaoIdentificador s =
        SituacaoDaBaixa(run, identificador.left(10), &cancelamento);
    if (!s.viva)
        return {};
    if (!cancelamento.isValid())
        return run.Postagem->estornoDeOutrosMeses(data, identificador.left(10), meses);
    // The live integration was written after the last cancellation, so it belongs to the
    // settlement now stored and must stay.
    if (!s.anterior)
        return {};
    if (meses)
        *meses = s.meses;
    return s.estorno;
}

QString MensagemEstorno(const QStringList& meses)
{
    return QString::fromUtf8("Baixa integrada em ") + meses.join(", ") + QString::fromUtf8(" estornada.");
}

// Each row becomes one line, on the debit side when its debit account is filled and on the credit
// side otherwise. The lines take the new entry's date, not that of the month being undone.
QList<LinhaLancamento> LinhasDoEstorno(const QList<LinhaPostagem>& estorno, int modoSaida, const QDate& data)
{
    QList<LinhaLancamento> linhas;
    for (const LinhaPostagem& p : estorno) {
        LinhaLancamento l;
        l.debito = !p.debito.isEmpty();
        l.conta = l.debito ? p.debito : p.credito;
        l.valor = p.valor;
        l.historicos = p.historico;
        // The five history lines are kept whole for On-Line posting, and the text form is prepared
        // beside them for the layouts.
        l.historico = TextoHistorico(modoSaida, p.historico);
        l.identificador = p.identificador;
        l.data = data;
        linhas << l;
    }
    return linhas;
}

// Called by gravar after the message is logged, so the exception does not hide the finding.
// Fim::Segue returns normally, even when there was a message.
void LoteTexto::interromper(Fim fim, const QString& erro)
{
    if (fim == Fim::Item)
        throw ItemInterrompido(erro.toStdString());
    if (fim == Fim::Integracao)
        throw IntegracaoInterrompida(erro.toStdString());
}

// Needs at least one line, as the entry's date comes from the first; gravarLinhas calls it only
// then.
LoteTexto::Fim LoteTexto::postarOnLine(QString& erro)
{
    QList<LinhaPostagem> linhas;
    for (const LinhaLancamento& l : linhas_) {
        // Each line fills one side of its row, debit or credit, and leaves the other at its
        // default.
        LinhaPostagem p;
        (l.debito ? p.debito : p.credito) = l.conta.trimmed();
        (l.debito ? p.centroDebito : p.centroCredito) = l.centro;
        (l.debito ? p.valorDebito : p.valorCredito) = l.valor;
        p.valor = l.valor;
        p.historico = l.historicos;
        p.identificador = l.identificador;
        linhas << p;
    }
    const QDate data = linhas_.first().data;
    // Emptied before the month is opened, so that no outcome below leaves these lines to mix with
    // the next entry.
    linhas_.clear();
    PostagemContabil& postagem = *run_.Postagem;
    bool emUso = false;
    erro = postagem.abrirPeriodo(data, &emUso);
    // A month in use elsewhere would stop the following items as well, so it ends the run; another
    // error in opening it ends just this item.
    if (!erro.isEmpty())
        return emUso ? Fim::Integracao : Fim::Item;
    try {
        postagem.postarLote(data, linhas);
    } catch (const std::exception& e) {
        erro = QString::fromUtf8("Lançamento não efetuado: ") + QString::fromUtf8(e.what());
        return Fim::Item;
    }
    return Fim::Segue;
}

// Whatever the outcome, the held lines are gone when this returns. Refused lines give a message
// with Fim::Segue, so the run goes on to its next entry.
LoteTexto::Fim LoteTexto::gravarLinhas(const QString& lote, QString& erro)
{
    Decimal debito, credito;
    bool contasDadas = true;
    for (const LinhaLancamento& l : linhas_) {
        (l.debito ? debito : credito) += l.valor;
        contasDadas = contasDadas && !l.conta.trimmed().isEmpty();
    }
    // A debit of 107 against credits of 100 and 5 is refused, as is a balanced entry with one
    // blank account. With no lines both sums are 0 and the entry passes, which is why the On-Line
    // branch tests for an empty list.
    if (debito != credito || !contasDadas) {
        erro = MensagemLancamentoNaoConfere(debito, credito);
        linhas_.clear();
        return Fim::Segue;
    }
    if (run_.ModoSaida == OnLine)
        return linhas_.isEmpty() ? Fim::Segue : postarOnLine(erro);
    // Every record of the entry, or none of them.
    QStringList registros;
    for (const LinhaLancamento& l : linhas_) {
        RegistroTexto r;
        r.dia = l.data.day();
        r.mes = l.data.month();
        r.lote = lote;
        r.documento = l.documento;
        r.valor = l.valor;
        // The side a line does not use gets either nothing or one blank, in its account and in its
        // history alike.
        const QString outro = l.outroLadoBranco ? QStringLiteral(" ") : QString();
        r.contaDebito = l.debito ? l.conta : outro;
        r.historicoDebito1 = l.debito ? l.historico : outro;
        r.contaCredito = l.debito ? outro : l.conta;
        r.historicoCredito1 = l.debito ? outro : l.historico;
        QString recusa;
        const auto registro = GravarRegistroTexto(run_.ModoSaida, r, &recusa);
        // A record refused halfway drops the whole entry: the ones already built are still in
        // `registros` and have not reached the run.
        if (!registro) {
            erro = recusa;
            linhas_.clear();
            return Fim::Segue;
        }
        registros << *registro;
    }
    for (const QString& r : registros)
        run_.RegistrarTexto(r);
    // Has to come before the lines are cleared, as the records kept for reversal are made from
    // them.
    if (exportarBaixas_)
        run_.RegistrarExportadas(LinhasExportadasDoLote(linhas_, lote));
    linhas_.clear();
    return Fim::Segue;
}

}  // namespace kv::accounting
