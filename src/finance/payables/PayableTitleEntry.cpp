/*
 * Keeps one payable title and its expense lines in two cached data sets while the user edits them,
 * and writes both with the cost-centre split in one unit of work. incluir or editar starts the
 * work, the line methods change the current line, and gravar or cancelar ends it. The line events
 * keep the title's totals, the split and the remembered taxes in step, and a posted line may add
 * withholding lines through CalcularRetencoes. While the class itself moves or rewrites lines,
 * silencioso_ turns those events off, and whatever they would have done must then be done by hand.
 */
#include "finance/payables/PayableTitleEntry.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/payables/PayableHeaderRules.h"
#include "finance/payables/PayableTitleLookups.h"
#include "finance/titles/TitleEntrySets.h"
#include "platform/MessageService.h"
#include "registries/BoundStatement.h"
#include "ui/TKvQuery.h"

#include <QDate>
#include <QSqlQuery>

namespace kv::finance::payables {

namespace {

// NULL gives zero and a value that already is a Decimal comes back unrounded. Other types go
// through text and are cut to four decimals.
Decimal decimalDe(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    return Decimal::fromString(v.toString()).rounded(4);
}

// The procedure is read like a table and its name is put into the statement, as a name cannot be
// bound; callers pass literals only. Answers 0 when no row comes back.
int chaveNova(const char* procedimento)
{
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select REGISTRO from %1").arg(QString::fromLatin1(procedimento)));
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

using titles::comSinal;

}  // namespace

PayableTitleEntry::PayableTitleEntry(QObject* parent) : QObject(parent)
{
    const titles::TitleEntrySets s = titles::criarConjuntos(
        this, {QStringLiteral("FORTITULOS"), QStringLiteral("FORTITITENS"), QStringLiteral("QuPagarTit"),
               QStringLiteral("QuForTitItens")});
    QuPagarTit = s.titulo;
    QuForTitItens = s.linhas;
    // Needs both sets in place, since the handlers work on the title as well as on the lines.
    ligarEventosDasLinhas();
}

PayableTitleEntry::~PayableTitleEntry() = default;

// Three sources in order of precedence: the company set on this object, the one in the active
// company's configuration, and last the lookup by the active company's code.
QString PayableTitleEntry::empresaDasDespesas() const
{
    if (!empresaDespesas.trimmed().isEmpty())
        return empresaDespesas.trimmed();
    if (!configuracaoEmpresa().EM_RECDESPCOD.trimmed().isEmpty())
        return configuracaoEmpresa().EM_RECDESPCOD.trimmed();
    return PayableTitleLookups::empresaDespesas(configuracaoEmpresa().CECODEMP);
}

// A title being included has no key until it is saved, so this stays false for it even though the
// set holds a row.
bool PayableTitleEntry::temTitulo() const
{
    return QuPagarTit->isOpen() && !QuPagarTit->isEmpty() && !QuPagarTit->field(QStringLiteral("TI_REGISTRO")).isNull();
}

bool PayableTitleEntry::editando() const
{
    return QuPagarTit->isEditing();
}

// This is the highest key in the whole table, not the last one this object saved. On an empty
// table max gives NULL, which becomes 0.
int PayableTitleEntry::ultimoRegistroGravado()
{
    QSqlQuery q = registries::executarComValores(QStringLiteral("Select max(TI_REGISTRO) TI_REGISTRO from ForTitulos"));
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

// No value means the account does not exist; an empty text means it exists without a code.
std::optional<QString> PayableTitleEntry::codigoConta(const QVariant& registro)
{
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select CT_CODIGO from CONTAS where CT_REGISTRO = :Registro"),
        {{QStringLiteral("Registro"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toString();
}

// Pending changes are dropped before the set is closed and its statement replaced. incluir and
// cancelar pass 0 to get sets that hold no title.
void PayableTitleEntry::localizar(int registro)
{
    descartarPendentes();
    QuPagarTit->close();
    QuPagarTit->sql() = {QStringLiteral("select * From ForTitulos "),
                         QStringLiteral("Where (Ti_Registro = %1) ").arg(registro),
                         QStringLiteral("Order By Ti_Registro ")};
    QuPagarTit->open();
    QuPagarTit->Codigo = QuPagarTit->isEmpty() ? QString() : QuPagarTit->field(QStringLiteral("TI_DUPLICATA")).asString();
    abrirItens(registro);
    abrirRateio(registro);
}

// Loads the lines and rebuilds from them the figures that the line events later keep up to date.
// Opening is done silently so that no event counts a line as typed.
void PayableTitleEntry::abrirItens(int registro)
{
    comSinal(silencioso_, [&] {
        QuForTitItens->close();
        QuForTitItens->sql() = {QStringLiteral("Select * from ForTitItens where Ti_Registro = %1 order by It_Registro")
                                    .arg(registro)};
        QuForTitItens->open();
    });
    IncluindoItem = false;
    ContadorItens = 0;
    TotalItensSemRetencao = {};
    for (int r = 1; r <= QuForTitItens->recordCount(); ++r) {
        QuForTitItens->setRecNo(r);
        ContadorItens = std::max<int>(ContadorItens, int(QuForTitItens->field(QStringLiteral("IT_REGISTRO")).asInteger()));
        const int despesa = int(QuForTitItens->field(QStringLiteral("DS_REGISTRO")).asInteger());
        if (!WithholdingCalculator::despesaTemImposto(despesa))
            TotalItensSemRetencao += QuForTitItens->field(QStringLiteral("IT_VLRTOTAL")).asDecimal();
    }
    // The walk ends on the last record, so the first line is made current again.
    if (!QuForTitItens->isEmpty())
        QuForTitItens->first();
}

void PayableTitleEntry::abrirRateio(int registro)
{
    rateio_.clear();
    if (registro <= 0)
        return;
    // The company set on this object wins over the title's own; the title's is used only when that
    // is blank.
    QString e = empresa.trimmed();
    if (e.isEmpty() && temTitulo())
        e = QuPagarTit->field(QStringLiteral("CECODEMP")).asString().trimmed();
    // The left join keeps split rows whose department is no longer found; their code is then
    // empty.
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select r.IT_REGISTRO, r.DE_REGISTRO, d.DE_CODIGO, r.RCC_PERCRAT, r.RCC_VALOR\n"
                       "from RATEIOCENTROCUSTO r left join DEPARTAMENTOS d on d.DE_REGISTRO = r.DE_REGISTRO\n"
                       "where r.CECODEMP = :Empresa and r.TI_REGISTRO = :Titulo order by r.RCC_REGISTRO"),
        {{QStringLiteral("Empresa"), e}, {QStringLiteral("Titulo"), registro}});
    while (db::nextRow(q)) {
        SplitEntry s;
        s.item = q.value(0).toInt();
        s.linha.deRegistro = q.value(1).toInt();
        s.linha.deCodigo = q.value(2).toString();
        s.linha.percentual = decimalDe(q.value(3)).rounded(2);
        s.linha.valor = decimalDe(q.value(4)).rounded(2);
        rateio_ << s;
    }
}

void PayableTitleEntry::incluir()
{
    descartarPendentes();
    ModoEdicao = QStringLiteral("I");
    RetencaoAtiva = true;
    MemImpostos.clear();
    // Clears the previous title, lines and split, and has to come before the append, because
    // opening the set again would lose the new row.
    localizar(0);
    QuPagarTit->append();
    QuPagarTit->setValue(QStringLiteral("FLG_ANTECIPACAO"), QStringLiteral("N"));
    QuPagarTit->setValue(QStringLiteral("FLG_UTILIZACAO"), QStringLiteral("N"));
    QuPagarTit->setValue(QStringLiteral("US_REGISTRO_LANCAMENTO"), usuario);
    QuPagarTit->setValue(QStringLiteral("TI_GERADOAUTO"), QStringLiteral("N"));
    QuPagarTit->setValue(QStringLiteral("TI_DTAEMISSAO"), QDate::currentDate());
    QuPagarTit->setValue(QStringLiteral("TI_BAIXADO"), QStringLiteral("N"));
    QuPagarTit->setValue(QStringLiteral("TI_PENDENTE"), QStringLiteral("N"));
    // The amounts start at zero instead of NULL, so the totals have a defined value to build on
    // when the first line is posted.
    for (const char* c : {"TI_VLRTITULO", "TI_VLRJUROS", "TI_VLRMULTA", "TI_VLRDESCONTO", "TI_VLRTOTAL",
                          "TI_VLRBAIXADO"})
        QuPagarTit->setValue(QString::fromLatin1(c), Decimal());
    ContadorItens = 0;
    TotalItensSemRetencao = {};
}

// Answers the refusal text, or an empty text when editing began. It is also empty when no title is
// loaded, so editando tells whether the title really is in edit.
QString PayableTitleEntry::editar(bool alteraTituloBaixado)
{
    if (!temTitulo())
        return {};
    PayableHeaderRules::EstadoTitulo t;
    t.baixado = QuPagarTit->field(QStringLiteral("TI_BAIXADO")).asString() == QLatin1String("S");
    t.utilizacao = QuPagarTit->field(QStringLiteral("FLG_UTILIZACAO")).asString() == QLatin1String("S");
    t.registroPaiSaldo = int(QuPagarTit->field(QStringLiteral("TI_REGISTROPAISALDO")).asInteger());
    const QString recusa = PayableHeaderRules::recusaEditar(t, alteraTituloBaixado);
    if (!recusa.isEmpty())
        return recusa;
    ModoEdicao = QStringLiteral("A");
    RetencaoAtiva = true;
    if (!QuForTitItens->isEmpty())
        QuForTitItens->first();
    QuPagarTit->edit();
    RegistroAtual = int(QuPagarTit->field(QStringLiteral("TI_REGISTRO")).asInteger());
    QuPagarTit->setValue(QStringLiteral("US_REGISTRO_ALTEROU"), usuario);
    return {};
}

// Runs silently, so afterCancel does not clear the new-line flag; that is done by hand afterwards.
// The line counter is not corrected here: the callers that go on to localizar get it rebuilt.
void PayableTitleEntry::descartarPendentes()
{
    comSinal(silencioso_, [&] { titles::descartarPendentes(*QuPagarTit, *QuForTitItens); });
    IncluindoItem = false;
}

void PayableTitleEntry::cancelar()
{
    descartarPendentes();
    MemImpostos.clear();
    ModoEdicao.clear();
    RetencaoAtiva = false;
    // The form ends up with no title, not with the one shown before the edit.
    localizar(0);
}

// Writes title, lines and split inside the caller's unit and answers the title's key. It does not
// commit; the cached changes are marked as applied only once the caller's commit succeeds.
int PayableTitleEntry::gravarNaUnidade(db::UnitOfWork& unidade)
{
    // Must be off before sairDasLinhas, which may post the pending line: with it on, that post
    // would calculate taxes and append lines in the middle of saving.
    RetencaoAtiva = false;
    sairDasLinhas();
    if (QuPagarTit->isEditing()) {
        if (!empresa.trimmed().isEmpty())
            QuPagarTit->setValue(QStringLiteral("CECODEMP"), empresa.trimmed());
        // A key is drawn only when there is none, so another try after a failed save uses the same
        // key again.
        if (QuPagarTit->field(QStringLiteral("TI_REGISTRO")).isNull())
            QuPagarTit->setValue(QStringLiteral("TI_REGISTRO"), chaveNova("SP_GENERATOR_FORTITULOS"));
        QuPagarTit->post();
    }
    const int chave = int(QuPagarTit->field(QStringLiteral("TI_REGISTRO")).asInteger());
    const QString empresaTitulo = QuPagarTit->field(QStringLiteral("CECODEMP")).asString().trimmed();
    try {
        // Lines typed on a new title were inserted before it had a key, and get it here. Silent,
        // because posting them through the events would count their values again.
        comSinal(silencioso_, [&] {
            for (int r = 1; r <= QuForTitItens->recordCount(); ++r) {
                QuForTitItens->setRecNo(r);
                if (QuForTitItens->field(QStringLiteral("TI_REGISTRO")).asInteger() != chave) {
                    QuForTitItens->edit();
                    QuForTitItens->setValue(QStringLiteral("TI_REGISTRO"), chave);
                    QuForTitItens->post();
                }
            }
        });
        QuPagarTit->User = QuForTitItens->User = usuario;
        // The title goes first so that the lines refer to a row that already exists.
        QuPagarTit->applyUpdates(unidade.transaction());
        QuForTitItens->applyUpdates(unidade.transaction());
        // The split is replaced as a whole: its stored rows go and those in memory are inserted,
        // which also removes the rows of deleted lines.
        registries::executarComValores(QStringLiteral("delete from RATEIOCENTROCUSTO where TI_REGISTRO = :Titulo"),
                                       {{QStringLiteral("Titulo"), chave}});
        gravarRateio(chave, empresaTitulo);
        // Clearing the pending changes earlier would lose them if the unit were rolled back; this
        // way they can be applied again.
        unidade.afterCommit([this] {
            QuPagarTit->commitUpdates();
            QuForTitItens->commitUpdates();
        });
    } catch (...) {
        // The error still reaches the caller; the title is merely put back into edit first.
        voltarAEditar();
        throw;
    }
    return chave;
}

void PayableTitleEntry::voltarAEditar()
{
    // The title goes back into edit with what was typed, for another try.
    if (QuPagarTit->isOpen() && !QuPagarTit->isEmpty() && !QuPagarTit->isEditing())
        QuPagarTit->edit();
}

// Each row takes its own key from the generator. The company is the one on the title, not the one
// on screen.
void PayableTitleEntry::gravarRateio(int titulo, const QString& empresaTitulo)
{
    for (const SplitEntry& s : rateio_) {
        registries::executarComValores(
            QStringLiteral("insert into RATEIOCENTROCUSTO (RCC_REGISTRO, CECODEMP, TI_REGISTRO, IT_REGISTRO, "
                           "DE_REGISTRO, RCC_PERCRAT, RCC_VALOR) values (:Registro, :Empresa, :Titulo, :Item, "
                           ":Centro, :Percentual, :Valor)"),
            {{QStringLiteral("Registro"), chaveNova("SP_GEN_RATEIOCENTROCUSTO")},
             {QStringLiteral("Empresa"), empresaTitulo},
             {QStringLiteral("Titulo"), titulo},
             {QStringLiteral("Item"), s.item},
             {QStringLiteral("Centro"), s.linha.deRegistro},
             {QStringLiteral("Percentual"), QVariant::fromValue(s.linha.percentual)},
             {QStringLiteral("Valor"), QVariant::fromValue(s.linha.valor)}});
    }
}

bool PayableTitleEntry::linhaTemRateio(int item) const
{
    for (const SplitEntry& s : rateio_)
        if (s.item == item)
            return true;
    return false;
}

int PayableTitleEntry::gravar()
{
    int chave = 0;
    QString empresaTitulo;
    {
        // The inner block ends the unit before localizar reads the title back from the database.
        db::UnitOfWork unidade;
        chave = gravarNaUnidade(unidade);
        empresaTitulo = QuPagarTit->field(QStringLiteral("CECODEMP")).asString().trimmed();
        unidade.commit();
    }
    ModoEdicao.clear();
    RegistroAtual = chave;
    // Set before localizar, because abrirRateio looks for the split under this company and the
    // rows were written with the title's.
    empresa = empresaTitulo;
    localizar(chave);
    return chave;
}

TitleTotals PayableTitleEntry::totais() const
{
    return titles::lerTotais(*QuPagarTit);
}

void PayableTitleEntry::aplicarNosTotais(const TitleTotals& t)
{
    titles::gravarTotais(*QuPagarTit, t);
}

// No value means that the line has no expense or that its key is not found; the totals are then
// handed a line without roles.
std::optional<ExpenseRoles> PayableTitleEntry::papeis(const QVariant& despesa) const
{
    if (despesa.isNull())
        return std::nullopt;
    const std::optional<LineExpense> d = ExpenseLineCode::porRegistro(despesa.toInt());
    if (!d)
        return std::nullopt;
    return d->papeis;
}

// Posting replaces a line's old share with its new one. For an expense without tax, a line of 100
// raised to 150 in a sum of 300 goes to 200 in beforeEdit and to 350 in afterPost. The title's
// totals instead get old and new value together in afterPost.
void PayableTitleEntry::ligarEventosDasLinhas()
{
    db::DataSet& l = *QuForTitItens;
    // Only one new line may be pending at a time; the abort stops a second insert before a number
    // is spent on it.
    l.beforeInsert = [this](db::DataSet&) {
        if (!silencioso_ && IncluindoItem)
            throw db::Abort();
    };
    l.afterInsert = [this](db::DataSet& d) {
        if (silencioso_)
            return;
        IncluindoItem = true;
        ++ContadorItens;
        d.setValue(QStringLiteral("IT_REGISTRO"), ContadorItens);
        // A title not yet saved has no key to copy; gravarNaUnidade fills it in.
        if (temTitulo())
            d.setValue(QStringLiteral("TI_REGISTRO"), QuPagarTit->field(QStringLiteral("TI_REGISTRO")).value());
        // A new line replaces nothing, so its post must compare with zero and no expense, not with
        // what the last edited line left here.
        valorAnterior_ = {};
        despesaAnterior_ = {};
    };
    l.afterCancel = [this](db::DataSet&) {
        if (silencioso_)
            return;
        if (IncluindoItem) {
            // Gives back the number taken in afterInsert, so the next new line gets the same one.
            --ContadorItens;
            IncluindoItem = false;
        }
    };
    l.beforeEdit = [this](db::DataSet& d) {
        if (silencioso_)
            return;
        const int despesa = int(d.field(QStringLiteral("DS_REGISTRO")).asInteger());
        if (!WithholdingCalculator::despesaTemImposto(despesa))
            TotalItensSemRetencao -= d.field(QStringLiteral("IT_VLRTOTAL")).asDecimal();
    };
    l.afterEdit = [this](db::DataSet& d) {
        if (silencioso_)
            return;
        // Kept until the post, when the totals need the value and the expense the line had before,
        // either of which may have changed.
        valorAnterior_ = d.field(QStringLiteral("IT_VLRTOTAL")).asDecimal();
        despesaAnterior_ = d.value(QStringLiteral("DS_REGISTRO"));
    };
    l.beforePost = [this](db::DataSet& d) {
        if (silencioso_)
            return;
        d.setValue(QStringLiteral("IT_VLRTOTAL"), valorDaLinha(d.field(QStringLiteral("IT_VLRTOTAL")).asDecimal()));
        const int despesa = int(d.field(QStringLiteral("DS_REGISTRO")).asInteger());
        // The remembered tax is found by the line's expense, so a new value typed on a tax line
        // reaches the tax title as well.
        if (MemImpostos.procurar(despesa))
            MemImpostos.atualizarValor(despesa, d.field(QStringLiteral("IT_VLRTOTAL")).asDecimal());
        // A line without an expense code is not posted. It stays pending as
        // the new line, so that cancelling it gives its number back.
        if (d.field(QStringLiteral("IT_RECEITA")).asString().trimmed().isEmpty())
            throw db::Abort();
    };
    l.afterPost = [this](db::DataSet& d) {
        if (silencioso_ || retendo_)
            return;
        IncluindoItem = false;
        const Decimal valor = d.field(QStringLiteral("IT_VLRTOTAL")).asDecimal();
        const QVariant despesa = d.value(QStringLiteral("DS_REGISTRO"));
        if (!WithholdingCalculator::despesaTemImposto(despesa.toInt()))
            TotalItensSemRetencao = (TotalItensSemRetencao + valor).rounded(2);
        TitleTotals t = totais();
        t.linhaGravada(valorAnterior_, papeis(despesaAnterior_), valor, papeis(despesa));
        aplicarNosTotais(t);
        // Only a changed value touches the split, so the split values stay as entered when just
        // the expense or description changes.
        if (valorAnterior_ != valor)
            valorDaLinhaMudou(int(d.field(QStringLiteral("IT_REGISTRO")).asInteger()), valor);
        valorAnterior_ = {};
        despesaAnterior_ = {};
        // Comes last because it appends lines and so moves the current record; the values above
        // must have been read and the old ones cleared by then. Its own posts are silent, so this
        // event does not call itself.
        if (RetencaoAtiva)
            CalcularRetencoes();
    };
    // Runs before the deletion because the line's value, expense and number can still be read
    // then. Whatever the line contributed is taken back: its sum, the remembered tax of its
    // expense, its share of the totals and its split rows.
    l.beforeDelete = [this](db::DataSet& d) {
        if (silencioso_)
            return;
        const Decimal valor = d.field(QStringLiteral("IT_VLRTOTAL")).asDecimal();
        const QVariant despesa = d.value(QStringLiteral("DS_REGISTRO"));
        if (!WithholdingCalculator::despesaTemImposto(despesa.toInt()))
            TotalItensSemRetencao -= valor;
        MemImpostos.remover(despesa.toInt());
        TitleTotals t = totais();
        t.linhaExcluida(valor, papeis(despesa));
        aplicarNosTotais(t);
        const int item = int(d.field(QStringLiteral("IT_REGISTRO")).asInteger());
        rateio_.removeIf([item](const SplitEntry& s) { return s.item == item; });
    };
}

// Tests the flag itself so that a second new line gives a plain false instead of running into the
// abort in beforeInsert.
bool PayableTitleEntry::novaLinha()
{
    if (IncluindoItem)
        return false;
    return titles::acrescentarLinha(*QuForTitItens);
}

// Answers the error text and leaves the line untouched when the code is refused. Once accepted,
// the code, key and description are set together so that they describe the same expense; the line
// is not posted yet.
QString PayableTitleEntry::definirDespesa(const QString& digitado)
{
    const ExpenseLineCode c = ExpenseLineCode::validar(digitado, empresaDasDespesas());
    if (!c.erro.isEmpty())
        return c.erro;
    if (!QuForTitItens->isEditing())
        QuForTitItens->edit();
    QuForTitItens->setValue(QStringLiteral("IT_RECEITA"), c.codigo);
    QuForTitItens->setValue(QStringLiteral("DS_REGISTRO"), c.despesa->registro);
    QuForTitItens->setValue(QStringLiteral("IT_DESCRICAO"), c.despesa->descricao);
    return {};
}

void PayableTitleEntry::definirValor(const Decimal& valor)
{
    titles::definirValor(*QuForTitItens, valor);
}

bool PayableTitleEntry::gravarLinha()
{
    return titles::postarLinha(*QuForTitItens);
}

void PayableTitleEntry::cancelarLinha()
{
    if (QuForTitItens->isEditing())
        QuForTitItens->cancel();
}

void PayableTitleEntry::excluirLinha()
{
    if (QuForTitItens->isEditing())
        QuForTitItens->cancel();
    if (!QuForTitItens->isEmpty())
        QuForTitItens->deleteRecord();
}

void PayableTitleEntry::sairDasLinhas()
{
    if (!QuForTitItens->isEditing())
        return;
    // beforePost would abort a line without an expense code, so it is dropped here instead of
    // being posted.
    if (QuForTitItens->field(QStringLiteral("IT_RECEITA")).asString().trimmed().isEmpty())
        QuForTitItens->cancel();
    else
        gravarLinha();
}

// Works only on a title in edit that has no lines at all, so it does not add to what the user has
// typed. The new line is left pending, to be given a value and posted.
bool PayableTitleEntry::lancarDespesaPadrao()
{
    if (!QuPagarTit->isEditing() || !QuForTitItens->isEmpty())
        return false;
    const QString codigo =
        ExpenseLineCode::despesaPadraoDoFornecedor(int(QuPagarTit->field(QStringLiteral("CFCODIGO")).asInteger()));
    if (codigo.isEmpty())
        return false;
    if (!novaLinha())
        return false;
    // The code the supplier names is validated as a typed one; when it is
    // no longer valid the line keeps just the code.
    if (!definirDespesa(codigo).isEmpty())
        QuForTitItens->setValue(QStringLiteral("IT_RECEITA"), codigo);
    return true;
}

QList<int> PayableTitleEntry::itens() const
{
    QList<int> l;
    // Reads by row index, counted from 0, and leaves the current line where it is; setRecNo
    // elsewhere counts from 1 and moves it.
    for (int r = 0; r < QuForTitItens->recordCount(); ++r)
        l << QuForTitItens->value(r, QuForTitItens->fieldIndex(QStringLiteral("IT_REGISTRO"))).toInt();
    return l;
}

// Works on the line just posted. For each tax of its expense that applies, it remembers a tax
// title in MemImpostos and appends a withholding line. Answers whether at least one tax was added;
// a line of zero or less yields none.
bool PayableTitleEntry::CalcularRetencoes()
{
    db::DataSet& l = *QuForTitItens;
    // Read before the loop, because appending a withholding line changes the current record.
    const int despesa = int(l.field(QStringLiteral("DS_REGISTRO")).asInteger());
    const int origem = int(l.field(QStringLiteral("IT_REGISTRO")).asInteger());
    const Decimal valor = l.field(QStringLiteral("IT_VLRTOTAL")).asDecimal().rounded(2);
    if (valor.sign() <= 0)
        return false;
    const QString c = empresa.trimmed();
    const int fornecedor = int(QuPagarTit->field(QStringLiteral("CFCODIGO")).asInteger());
    const QDate referencia = QuPagarTit->field(QStringLiteral("TI_DTAEMISSAO")).value().toDate();
    bool incluiu = false;
    for (const WithheldTax& imposto : WithholdingCalculator::impostosDaDespesa(despesa)) {
        // The month's earlier figures are read only for taxes calculated on an accumulated base;
        // the others get empty figures and cost no query.
        const MonthFigures mes =
            imposto.acumulado() ? WithholdingCalculator::lerMes(c, fornecedor, referencia, imposto) : MonthFigures{};
        // Read again for each tax, since the line added for the previous one has already gone
        // through the title's totals.
        const Decimal valorTitulo = QuPagarTit->field(QStringLiteral("TI_VLRTITULO")).asDecimal();
        const WithholdingAmount a = WithholdingCalculator::calcular(imposto, valor, valorTitulo, mes);
        if (!a.gera)
            continue;
        TaxTitle t;
        t.dsRegistro = imposto.dsNovaDespesa;
        t.dsDesc1 = imposto.novaDespDesc;
        t.valor = -a.retencao;
        t.vencimento = QuPagarTit->field(QStringLiteral("TI_DTAVENCIMENTO")).value().toDate();
        // A tax without its own creditor is owed to the title's supplier. foOrigem below keeps
        // that supplier in either case, so the tax title can be traced to where it was withheld.
        t.cfcodigo = imposto.credor != 0 ? imposto.credor : fornecedor;
        t.tipo = QuPagarTit->value(QStringLiteral("TP_REGISTRO"));
        t.cecodemp = c;
        t.conta = QuPagarTit->value(QStringLiteral("CT_REGISTRO"));
        t.emissao = referencia;
        t.dsCodigo = imposto.codNovaDesp;
        t.nomeFor = imposto.nomeCredor;
        t.foOrigem = fornecedor;
        t.ipCodRecolhimento = imposto.ipCodRecolhimento;
        t.flgTipoGuias = imposto.flgTipoGuias;
        t.flgCalcTipoOper = imposto.flgCalcTipoOper;
        t.ipRegistro = imposto.ipRegistro;
        t.valorTotal = a.valorTotal;
        MemImpostos.gravar(t);
        incluirItemRetencao(-a.retencao, imposto, origem);
        incluiu = true;
    }
    return incluiu;
}

// Appends the line and then updates the totals itself. On an error the user gets a message and the
// method returns before the totals, as there is no complete line to count.
void PayableTitleEntry::incluirItemRetencao(const Decimal& valor, const WithheldTax& imposto, int origem)
{
    db::DataSet& l = *QuForTitItens;
    try {
        adicionarItemRetencao(valor, imposto, origem);
    } catch (const db::Abort&) {
        // An abort is passed on without a message box; the handler below is for real errors.
        throw;
    } catch (const std::exception& e) {
        // The lines stay as far as they were posted.
        MessageService::error(QStringLiteral("KvMarlo"),
                              QStringLiteral("Ocorreu o seguinte erro.\n") + QString::fromUtf8(e.what()));
        // Silent, so that afterCancel does not act on a line that afterInsert never counted.
        if (l.isEditing())
            comSinal(silencioso_, [&] { l.cancel(); });
        IncluindoItem = false;
        return;
    }
    TitleTotals t = totais();
    // The line was posted with the events off, so afterPost did not add it. It counts as a new
    // line: nothing before, the withheld value now.
    t.linhaGravada({}, std::nullopt, valor, papeis(imposto.dsRetencao));
    aplicarNosTotais(t);
    IncluindoItem = false;
}

void PayableTitleEntry::adicionarItemRetencao(const Decimal& valor, const WithheldTax& imposto, int origem)
{
    db::DataSet& l = *QuForTitItens;
    comSinal(retendo_, [&] {
        comSinal(silencioso_, [&] {
            l.edit();
            l.setValue(QStringLiteral("RETENCAO"), QStringLiteral("S"));
            l.post();
            // Counted by hand, as afterInsert is off.
            ++ContadorItens;
            l.append();
            l.setValue(QStringLiteral("TI_REGISTRO"), QuPagarTit->field(QStringLiteral("TI_REGISTRO")).value());
            l.setValue(QStringLiteral("IT_REGISTRO"), ContadorItens);
            l.setValue(QStringLiteral("DS_REGISTRO"), imposto.dsRetencao);
            l.setValue(QStringLiteral("IT_DESCRICAO"), imposto.desRetencao);
            l.setValue(QStringLiteral("IT_RECEITA"), imposto.codDesp);
            l.setValue(QStringLiteral("IT_VLRTOTAL"), valor);
            l.setValue(QStringLiteral("IT_REGISTRO_ORIGEM"), origem);
            l.setValue(QStringLiteral("IP_REGISTRO"), imposto.ipRegistro);
            l.setValue(QStringLiteral("RETENCAO"), QStringLiteral("S"));
            l.post();
        });
    });
}

QList<SplitRow> PayableTitleEntry::rateioDaLinha(int item) const
{
    QList<SplitRow> l;
    for (const SplitEntry& s : rateio_)
        if (s.item == item)
            l << s.linha;
    return l;
}

// An empty list removes the line's split. Only memory changes here; the table follows when the
// title is saved.
void PayableTitleEntry::substituirRateio(int item, const QList<SplitRow>& linhas)
{
    rateio_.removeIf([item](const SplitEntry& s) { return s.item == item; });
    for (const SplitRow& r : linhas)
        rateio_ << SplitEntry{item, r};
}

// The percentages stay and the values follow: a row of 25 percent goes from 50.00 to 75.00 when
// the line rises from 200.00 to 300.00. Each row is rounded to cents on its own.
void PayableTitleEntry::valorDaLinhaMudou(int item, const Decimal& valor)
{
    for (SplitEntry& s : rateio_)
        if (s.item == item)
            s.linha.valor = (s.linha.percentual * valor).divided(Decimal(100), 2);
}

// Line numbers start at 1, so 0 can stand for no current line.
int PayableTitleEntry::linhaAtual() const
{
    if (!QuForTitItens->isOpen() || QuForTitItens->isEmpty())
        return 0;
    return int(QuForTitItens->field(QStringLiteral("IT_REGISTRO")).asInteger());
}

Decimal PayableTitleEntry::valorDaLinhaAtual() const
{
    if (!QuForTitItens->isOpen() || QuForTitItens->isEmpty())
        return {};
    return QuForTitItens->field(QStringLiteral("IT_VLRTOTAL")).asDecimal();
}

// Looks the code up under the company set on this object; 0 when it is not found.
int PayableTitleEntry::registroCentroCusto(const QString& codigo) const
{
    const auto c = PayableTitleLookups::centroCusto(codigo, empresa);
    return c ? c->registro : 0;
}

}  // namespace kv::finance::payables
