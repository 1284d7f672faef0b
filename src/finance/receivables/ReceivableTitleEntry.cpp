#include "finance/receivables/ReceivableTitleEntry.h"

#include "db/Abort.h"
#include "finance/receivables/ReceivableTitleRules.h"
#include "finance/titles/TitleEntrySets.h"
#include "ui/TKvQuery.h"

#include <QDate>

namespace kv::finance::receivables {

namespace {

using ReceivableTitleLookups::Receita;

using titles::comSinal;

// The roles of a line's revenue that the totals follow.
std::optional<titles::LineRoles> papeis(const std::optional<Receita>& r)
{
    if (!r)
        return std::nullopt;
    return titles::LineRoles{r->juros, r->multa, r->desconto, r->redutor};
}

const QString kTitulo = QStringLiteral("TI_REGISTRO");
const QString kItem = QStringLiteral("IT_REGISTRO");
const QString kValor = QStringLiteral("IT_VLRTOTAL");
const QString kReceita = QStringLiteral("IT_RECEITA");
const QString kRegistroReceita = QStringLiteral("RE_REGISTRO");

}  // namespace

ReceivableTitleEntry::ReceivableTitleEntry(QObject* parent) : QObject(parent)
{
    const titles::TitleEntrySets s = titles::criarConjuntos(
        this, {QStringLiteral("CLITITULOS"), QStringLiteral("CLITITITENS"), QStringLiteral("QuTitulosR"),
               QStringLiteral("QuCliTitItens")});
    QuTitulosR = s.titulo;
    QuCliTitItens = s.linhas;
    QuTitulosR->beforePost = [](db::DataSet& d) { d.setValue(QStringLiteral("TI_VLRCORRECAO"), Decimal()); };
    ligarEventos();
}

ReceivableTitleEntry::~ReceivableTitleEntry() = default;

QString ReceivableTitleEntry::empresaReceitas() const
{
    return ReceivableTitleLookups::empresaCadastro(QStringLiteral("EM_RECDESPCOD"), empresa);
}

bool ReceivableTitleEntry::temTitulo() const
{
    return QuTitulosR->isOpen() && !QuTitulosR->isEmpty();
}

bool ReceivableTitleEntry::inserindo() const
{
    return QuTitulosR->state() == db::DataSet::State::Insert;
}

bool ReceivableTitleEntry::editando() const
{
    return QuTitulosR->isEditing();
}

void ReceivableTitleEntry::localizar(int registro)
{
    descartarPendentes();
    QuTitulosR->close();
    QuTitulosR->sql() = {QStringLiteral("select * from Clititulos "), QStringLiteral("Where Ti_Registro = :Data1 "),
                         QStringLiteral("Order By Ti_Registro")};
    QuTitulosR->setParam(QStringLiteral("Data1"), registro);
    QuTitulosR->open();
    QuTitulosR->Codigo = temTitulo() ? QuTitulosR->field(QStringLiteral("TI_DUPLICATA")).asString() : QString();
    if (temTitulo())
        empresa = QuTitulosR->field(QStringLiteral("CECODEMP")).asString().trimmed();
    abrirItens(registro);
}

void ReceivableTitleEntry::abrirItens(int registro)
{
    comSinal(silencioso_, [&] {
        QuCliTitItens->close();
        QuCliTitItens->sql() = {QStringLiteral("Select * from CliTitItens where Ti_Registro = :Titulo order by It_Registro")};
        QuCliTitItens->setParam(QStringLiteral("Titulo"), registro);
        QuCliTitItens->open();
    });
    IncluindoItem = false;
    ContadorItens = titles::maiorItem(*QuCliTitItens);
    if (!QuCliTitItens->isEmpty())
        QuCliTitItens->first();
}

void ReceivableTitleEntry::incluir(const QString& empresaAtual)
{
    descartarPendentes();
    Modo = QStringLiteral("I");
    localizar(0);
    empresa = empresaAtual;
    QuTitulosR->append();
    QuTitulosR->setValue(QStringLiteral("TI_DTAEMISSAO"), QDate::currentDate());
    QuTitulosR->setValue(QStringLiteral("US_REGISTRO_LANCAMENTO"), usuario);
    QuTitulosR->setValue(QStringLiteral("FLG_ANTECIPACAO"), QStringLiteral("N"));
    QuTitulosR->setValue(QStringLiteral("FLG_UTILIZACAO"), QStringLiteral("N"));
    QuTitulosR->setValue(QStringLiteral("CECODEMP"), empresaAtual);
    QuTitulosR->setValue(QStringLiteral("TI_BAIXADO"), QStringLiteral("N"));
    QuTitulosR->setValue(QStringLiteral("TI_PARCELA"), 1);
    QuTitulosR->setValue(QStringLiteral("TI_PARCELATOTAL"), 1);
    for (const char* c : {"TI_VLRTITULO", "TI_VLRJUROS", "TI_VLRMULTA", "TI_VLRDESCONTO", "TI_VLRTOTAL", "TI_VLRBAIXADO"})
        QuTitulosR->setValue(QString::fromLatin1(c), Decimal());
    ContadorItens = 0;
    valorTotalParcelas = {};
}

QString ReceivableTitleEntry::editar(bool alteraTituloBaixado)
{
    if (!temTitulo())
        return {};
    const db::DataSet& t = *QuTitulosR;
    const QString recusa = ReceivableTitleRules::recusaEdicao(
        t.field(QStringLiteral("TI_BAIXADO")).asString() == QLatin1String("S"),
        t.field(QStringLiteral("FLG_UTILIZACAO")).asString() == QLatin1String("S"),
        int(t.field(QStringLiteral("TI_REGISTROPAISALDO")).asInteger()), alteraTituloBaixado);
    if (!recusa.isEmpty())
        return recusa;
    Modo = QStringLiteral("A");
    receitasNaEdicao.clear();
    for (int r = 0; r < QuCliTitItens->recordCount(); ++r)
        receitasNaEdicao << QuCliTitItens->value(r, QuCliTitItens->fieldIndex(kReceita)).toString().trimmed();
    QuTitulosR->edit();
    QuTitulosR->setValue(QStringLiteral("US_REGISTRO_ALTEROU"), usuario);
    return {};
}

void ReceivableTitleEntry::descartarPendentes()
{
    comSinal(silencioso_, [&] { titles::descartarPendentes(*QuTitulosR, *QuCliTitItens); });
    IncluindoItem = false;
}

void ReceivableTitleEntry::cancelar()
{
    descartarPendentes();
    Modo.clear();
    localizar(0);
}

ReceivableTotals ReceivableTitleEntry::totais() const
{
    return titles::lerTotais(*QuTitulosR);
}

void ReceivableTitleEntry::aplicar(const ReceivableTotals& t)
{
    titles::gravarTotais(*QuTitulosR, t);
}

void ReceivableTitleEntry::ligarEventos()
{
    db::DataSet& l = *QuCliTitItens;
    l.beforeInsert = [this](db::DataSet&) {
        if (!silencioso_ && IncluindoItem)
            throw db::Abort();
    };
    l.afterInsert = [this](db::DataSet& d) {
        if (silencioso_)
            return;
        IncluindoItem = true;
        ++ContadorItens;
        d.setValue(kItem, ContadorItens);
        if (temTitulo())
            d.setValue(kTitulo, QuTitulosR->field(kTitulo).value());
        valorAnterior_ = {};
        receitaAnterior_ = 0;
    };
    l.afterEdit = [this](db::DataSet& d) {
        if (silencioso_)
            return;
        valorAnterior_ = d.field(kValor).asDecimal();
        receitaAnterior_ = int(d.field(kRegistroReceita).asInteger());
    };
    l.beforePost = [this](db::DataSet& d) {
        if (silencioso_)
            return;
        d.setValue(kValor, titles::valorDaLinha(d.field(kValor).asDecimal()));
        if (d.field(kReceita).asString().trimmed().isEmpty())
            throw db::Abort();
    };
    l.afterPost = [this](db::DataSet& d) {
        if (silencioso_)
            return;
        Decimal v = d.field(kValor).asDecimal();
        const int receita = int(d.field(kRegistroReceita).asInteger());
        ReceivableTotals t = totais();
        t.linhaGravada(valorAnterior_, papeis(ReceivableTitleLookups::receitaPorRegistro(receitaAnterior_)), v,
                       papeis(ReceivableTitleLookups::receitaPorRegistro(receita)));
        aplicar(t);
        valorAnterior_ = {};
        receitaAnterior_ = 0;
        std::optional<Receita> vinculada;
        if (v.sign() > 0 && IncluindoItem && vinculada_ > 0 && percentualVinculada_.sign() > 0)
            vinculada = ReceivableTitleLookups::receitaPorRegistro(vinculada_);
        IncluindoItem = v.sign() <= 0;
        if (vinculada)
            acrescentarVinculada(*vinculada, v);
    };
    l.beforeDelete = [this](db::DataSet& d) {
        if (silencioso_)
            return;
        ReceivableTotals t = totais();
        t.linhaExcluida(d.field(kValor).asDecimal(),
                        papeis(ReceivableTitleLookups::receitaPorRegistro(int(d.field(kRegistroReceita).asInteger()))));
        aplicar(t);
    };
}

void ReceivableTitleEntry::acrescentarVinculada(const Receita& vinculada, Decimal valor)
{
    if (reduzVinculada_)
        valor = -valor;
    const Decimal linha = (percentualVinculada_ * valor).divided(Decimal(100), 2);
    vinculada_ = 0;
    db::DataSet& l = *QuCliTitItens;
    comSinal(silencioso_, [&] {
        ++ContadorItens;
        l.append();
        if (temTitulo())
            l.setValue(kTitulo, QuTitulosR->field(kTitulo).value());
        l.setValue(kItem, ContadorItens);
        l.setValue(kReceita, vinculada.codigo);
        l.setValue(QStringLiteral("IT_DESCRICAO"), vinculada.descricao);
        l.setValue(kRegistroReceita, vinculada.registro);
        l.setValue(kValor, linha);
    });
    ReceivableTotals t = totais();
    t.linhaGravada({}, std::nullopt, linha, papeis(vinculada));
    aplicar(t);
    // Counted already: its own post changes nothing.
    valorAnterior_ = linha;
    receitaAnterior_ = vinculada.registro;
    IncluindoItem = true;
}

bool ReceivableTitleEntry::novaLinha()
{
    // One new line at a time, and none after a line posted at 0 or below.
    if (IncluindoItem)
        return false;
    return titles::acrescentarLinha(*QuCliTitItens);
}

QString ReceivableTitleEntry::definirReceita(const QString& digitado)
{
    vinculada_ = 0;
    QString t = digitado;
    t.remove(QLatin1Char('.'));
    QString grupoTexto, itemTexto;
    if (digitado.contains(QLatin1Char('.'))) {
        grupoTexto = digitado.section(QLatin1Char('.'), 0, 0);
        itemTexto = digitado.section(QLatin1Char('.'), 1, 1);
    } else {
        grupoTexto = t.mid(0, 3);
        itemTexto = t.mid(3, 3);
    }
    bool ok1 = false, ok2 = false;
    int grupo = grupoTexto.trimmed().toInt(&ok1);
    int item = itemTexto.trimmed().toInt(&ok2);
    if (!ok1)
        grupo = 0;
    if (!ok2)
        item = 0;
    const std::optional<Receita> r = ReceivableTitleLookups::receitaPorCodigo(grupo, item, empresaReceitas());
    if (!r)
        return QStringLiteral("Código de Receita inválido.");
    if (r->item == 0)
        return QStringLiteral("Este Código de Receita é um Grupo.");
    vinculada_ = r->vinculada;
    percentualVinculada_ = r->percentualVinculada;
    reduzVinculada_ = r->reduzVinculada;
    if (!QuCliTitItens->isEditing())
        QuCliTitItens->edit();
    QuCliTitItens->setValue(kReceita, r->codigo);
    QuCliTitItens->setValue(kRegistroReceita, r->registro);
    QuCliTitItens->setValue(QStringLiteral("IT_DESCRICAO"), r->descricao);
    const int parcelas = temTitulo() ? int(QuTitulosR->field(QStringLiteral("TI_PARCELATOTAL")).asInteger()) : 1;
    if (QuCliTitItens->field(kValor).asDecimal().isZero() && QuCliTitItens->recordCount() <= 1 && parcelas > 1 &&
        QuCliTitItens->state() == db::DataSet::State::Insert)
        QuCliTitItens->setValue(kValor, valorTotalParcelas.divided(Decimal(parcelas), 2));
    return {};
}

void ReceivableTitleEntry::definirValor(const Decimal& valor)
{
    titles::definirValor(*QuCliTitItens, valor);
}

bool ReceivableTitleEntry::gravarLinha()
{
    if (titles::postarLinha(*QuCliTitItens))
        return true;
    IncluindoItem = false;
    return false;
}

void ReceivableTitleEntry::cancelarLinha()
{
    if (!QuCliTitItens->isEditing())
        return;
    const bool nova = QuCliTitItens->state() == db::DataSet::State::Insert;
    QuCliTitItens->cancel();
    if (IncluindoItem) {
        IncluindoItem = false;
        if (nova)
            --ContadorItens;
    }
}

void ReceivableTitleEntry::excluirLinha()
{
    if (QuCliTitItens->isEditing())
        cancelarLinha();
    if (!QuCliTitItens->isEmpty())
        QuCliTitItens->deleteRecord();
}

void ReceivableTitleEntry::sairDasLinhas()
{
    if (!QuCliTitItens->isEditing())
        return;
    if (QuCliTitItens->field(kReceita).asString().trimmed().isEmpty())
        cancelarLinha();
    else
        gravarLinha();
}

bool ReceivableTitleEntry::receitasOriginais() const
{
    for (int r = 0; r < QuCliTitItens->recordCount(); ++r)
        if (!receitasNaEdicao.contains(QuCliTitItens->value(r, QuCliTitItens->fieldIndex(kReceita)).toString().trimmed()))
            return false;
    return true;
}

Decimal ReceivableTitleEntry::somaLinhas() const
{
    Decimal s;
    const int c = QuCliTitItens->fieldIndex(kValor);
    for (int r = 0; r < QuCliTitItens->recordCount(); ++r) {
        const QVariant v = QuCliTitItens->value(r, c);
        s += v.userType() == qMetaTypeId<Decimal>() ? v.value<Decimal>() : Decimal::fromString(v.toString());
    }
    return s;
}

}  // namespace kv::finance::receivables
