/*
 * Loads, edits and stores one material requisition with its items, held in `requisicao` while
 * `aberto` is true. Abrir and NovaRequisicao both start from Fechar, so nothing of the previous
 * requisition survives; the item methods then change memory only. Gravar writes a copy of that
 * state in one unit of work and reads the stored result back through Abrir, while Excluir deletes
 * it and closes. Dates come from `dataServidor`, so ExecutarDataServer has to run before
 * NovaRequisicao or CarimbarItem is used.
 */
#include "purchasing/TDmRequisicao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/UnitOfWork.h"
#include "purchasing/LeituraCompras.h"

#include <QTime>

namespace kv::purchasing {

namespace {

// The instance instancia() returns; a plain reference that owns nothing.
TDmRequisicao* g_requisicao = nullptr;

// A null quantity counts as 0; for the requested quantity, Abrir keeps the difference in
// `quantidadeInformada`.
double quantidadeRequisicao(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// An invalid date is bound as a null that still carries the date-time type.
QVariant dataRequisicaoOuNula(const QDateTime& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime));
}

// Empty text is stored as null, so a blank note and a missing one are the same in the table.
QVariant textoRequisicaoOuNulo(const QString& t)
{
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

// Serves both the insert and the update. RQ_SITUACAO goes in for a new row only: an update that
// carried it would put a stored requisition back to 0.
QVariantMap colunasRequisicao(const RequisicaoMaterial& r, bool novo)
{
    QVariantMap c{{"RQ_REGISTRO", r.RQ_REGISTRO},
                  {"RQ_NUMERO", r.RQ_NUMERO},
                  {"CECODEMP", r.CECODEMP},
                  {"US_REGISTRO", r.US_REGISTRO},
                  {"RQ_DTSOLITICAO", dataRequisicaoOuNula(r.RQ_DTSOLITICAO)},
                  {"RQ_HORA", textoRequisicaoOuNulo(r.RQ_HORA)},
                  {"RQ_DTENTREGA", dataRequisicaoOuNula(r.RQ_DTENTREGA)},
                  {"MR_REGISTRO", chaveOuNulo(r.MR_REGISTRO)},
                  {"RQ_PRIORIDADE", r.RQ_PRIORIDADE},
                  {"RQ_OBS", textoRequisicaoOuNulo(r.RQ_OBS)}};
    if (novo)
        c.insert("RQ_SITUACAO", 0);
    return c;
}

// The key is passed apart from the item because items of a new requisition are created before it
// has one; the item's own RQ_REGISTRO is not used.
QVariantMap colunasItemRequisicao(int rqRegistro, const ItemRequisicao& i)
{
    return {{"RQ_REGISTRO", rqRegistro},
            {"IT_ITEM", i.IT_ITEM},
            {"PR_REGISTRO", i.PR_REGISTRO},
            {"IT_QTDREQUISITADA", i.IT_QTDREQUISITADA},
            {"IT_QTDAPROVADA", i.IT_QTDAPROVADA},
            {"IT_QTDBAIXADA", i.IT_QTDBAIXADA},
            {"IT_QTDATENDIMENTO", i.IT_QTDATENDIMENTO},
            {"DE_REGISTRO", chaveOuNulo(i.DE_REGISTRO)},
            {"IT_OBS", textoRequisicaoOuNulo(i.IT_OBS)},
            {"IT_DATA", dataRequisicaoOuNula(i.IT_DATA)},
            {"IT_HORA", textoRequisicaoOuNulo(i.IT_HORA)}};
}

}  // namespace

// A second instance leaves the shared reference with the first one.
TDmRequisicao::TDmRequisicao()
{
    if (!g_requisicao)
        g_requisicao = this;
}

// Destroying an instance that is not the shared one must not clear the reference.
TDmRequisicao::~TDmRequisicao()
{
    if (g_requisicao == this)
        g_requisicao = nullptr;
}

TDmRequisicao* TDmRequisicao::instancia()
{
    return g_requisicao;
}

QDateTime TDmRequisicao::ExecutarDataServer()
{
    dataServidor = lerValor(conexaoLeitura(), QStringLiteral("select DATA from SP_DATASERVER")).toDateTime();
    return dataServidor;
}

QString TDmRequisicao::HoraServidor()
{
    return lerValor(conexaoLeitura(), QStringLiteral("SELECT CURRENT_TIME HORA FROM RDB$DATABASE"))
        .toTime()
        .toString(QStringLiteral("hh:mm:ss"));
}

// Fechar comes first, so a key that is not found leaves an empty, closed requisition, and the
// items below are added to an empty list. The inner joins also demand an existing company and
// user; only the reason may be missing.
bool TDmRequisicao::Abrir(int rqRegistro)
{
    Fechar();
    const QVariantMap h = lerLinha(
        conexaoLeitura(),
        QStringLiteral("select r.*, e.EM_RAZAO, m.MR_DESCRICAO, m.MR_CODIGO, u.US_NOME from REQUISICAO r "
                       "join EMPRESAS e on e.CECODEMP = r.CECODEMP "
                       "left join MOTIVO_REQUISICAO m on m.MR_REGISTRO = r.MR_REGISTRO "
                       "join USUARIOS u on u.US_REGISTRO = r.US_REGISTRO where r.RQ_REGISTRO = :R"),
        {{"R", rqRegistro}});
    if (h.isEmpty())
        return false;
    RequisicaoMaterial& r = requisicao;
    r.RQ_REGISTRO = inteiro(h.value("RQ_REGISTRO"));
    r.RQ_NUMERO = inteiro(h.value("RQ_NUMERO"));
    r.CECODEMP = texto(h.value("CECODEMP"));
    r.EM_RAZAO = texto(h.value("EM_RAZAO"));
    r.US_REGISTRO = inteiro(h.value("US_REGISTRO"));
    r.US_NOME = texto(h.value("US_NOME"));
    r.RQ_DTSOLITICAO = h.value("RQ_DTSOLITICAO").toDateTime();
    r.RQ_HORA = texto(h.value("RQ_HORA"));
    r.RQ_DTENTREGA = h.value("RQ_DTENTREGA").toDateTime();
    r.MR_REGISTRO = inteiro(h.value("MR_REGISTRO"));
    r.MR_CODIGO = codigoQuatroDigitos(texto(h.value("MR_CODIGO")));
    r.MR_DESCRICAO = texto(h.value("MR_DESCRICAO"));
    r.RQ_PRIORIDADE = inteiro(h.value("RQ_PRIORIDADE"));
    r.RQ_SITUACAO = inteiro(h.value("RQ_SITUACAO"));
    r.RQ_OBS = texto(h.value("RQ_OBS"));
    // A code kind without a column falls back to PR_CODIGO, since an empty name would leave `p. as
    // CHAVE` in the statement. A column name cannot be a bound parameter, hence arg().
    const QString coluna = campo.NomeCampo().isEmpty() ? QStringLiteral("PR_CODIGO") : campo.NomeCampo();
    // The code column comes from the program's own mapping.
    const QList<QVariantMap> itens = lerLinhas(
        conexaoLeitura(),
        QStringLiteral(
            "select i.*, p.PR_DESCRICAO, p.PR_UNDVENDA, p.PR_TIPO, p.%1 as CHAVE, d.DE_CODIGO, "
            "d.DE_DESCRICAO from REQUISICAO_ITENS i join PRODUTOS p on p.PR_REGISTRO = i.PR_REGISTRO "
            "left join DEPARTAMENTOS d on d.DE_REGISTRO = i.DE_REGISTRO "
            "where i.RQ_REGISTRO = :R order by i.IT_ITEM")
            .arg(coluna),
        {{"R", rqRegistro}});
    for (const QVariantMap& l : itens) {
        ItemRequisicao i;
        i.RQ_REGISTRO = r.RQ_REGISTRO;
        i.IT_ITEM = inteiro(l.value("IT_ITEM"));
        i.PR_REGISTRO = inteiro(l.value("PR_REGISTRO"));
        i.IT_QTDREQUISITADA = quantidadeRequisicao(l.value("IT_QTDREQUISITADA"));
        // Tells a quantity never filled in from a stored 0; both read as 0.0 in the field above.
        i.quantidadeInformada = !l.value("IT_QTDREQUISITADA").isNull();
        i.IT_QTDAPROVADA = quantidadeRequisicao(l.value("IT_QTDAPROVADA"));
        i.IT_QTDBAIXADA = quantidadeRequisicao(l.value("IT_QTDBAIXADA"));
        i.IT_QTDATENDIMENTO = quantidadeRequisicao(l.value("IT_QTDATENDIMENTO"));
        i.DE_REGISTRO = inteiro(l.value("DE_REGISTRO"));
        i.IT_OBS = texto(l.value("IT_OBS"));
        i.IT_DATA = l.value("IT_DATA").toDateTime();
        i.IT_HORA = texto(l.value("IT_HORA"));
        i.PR_TIPO = texto(l.value("PR_TIPO"));
        i.PR_DESCRICAO = texto(l.value("PR_DESCRICAO"));
        i.PR_UNDVENDA = texto(l.value("PR_UNDVENDA"));
        i.CHAVE = texto(l.value("CHAVE"));
        i.DE_CODIGO = texto(l.value("DE_CODIGO"));
        i.DE_DESCRICAO = texto(l.value("DE_DESCRICAO"));
        r.itens.push_back(i);
    }
    aberto = true;
    return true;
}

void TDmRequisicao::Fechar()
{
    requisicao = RequisicaoMaterial();
    aberto = false;
}

// Works in memory: no key or number is drawn until Gravar, so an abandoned requisition uses up
// none. `dataServidor` is copied as it stands; while it is invalid, both dates are stored as null.
void TDmRequisicao::NovaRequisicao(int usuario)
{
    Fechar();
    RequisicaoMaterial& r = requisicao;
    r.RQ_DTSOLITICAO = dataServidor;
    r.RQ_DTENTREGA = dataServidor;
    r.RQ_HORA = HoraServidor();
    r.CECODEMP = configuracaoEmpresa().CECODEMP;
    r.EM_RAZAO =
        texto(lerValor(conexaoLeitura(), QStringLiteral("select EM_RAZAO from EMPRESAS where CECODEMP = :E"),
                       {{"E", r.CECODEMP}}));
    r.US_REGISTRO = usuario;
    r.US_NOME = texto(lerValor(conexaoLeitura(),
                               QStringLiteral("select US_NOME from USUARIOS where US_REGISTRO = :U"),
                               {{"U", usuario}}));
    r.RQ_PRIORIDADE = PrioridadeAlta;
    r.RQ_SITUACAO = 0;
    aberto = true;
}

// The number is the count plus one, so after 4 items the new one is 5; this relies on items being
// numbered from 1 without gaps. The pointer refers into `requisicao.itens` and must not be kept
// across another NovoItem, ExcluirItem, Gravar, Abrir or Fechar.
ItemRequisicao* TDmRequisicao::NovoItem(const QString& centroCusto, QString& aviso)
{
    if (!aberto || requisicao.itens.size() >= size_t(kMaxItensRequisicao)) {
        aviso = QString::fromUtf8("Só é permitido 31 itens para cada requisição!!!");
        return nullptr;
    }
    aviso.clear();
    ItemRequisicao i;
    i.RQ_REGISTRO = requisicao.RQ_REGISTRO;
    i.IT_ITEM = int(requisicao.itens.size()) + 1;
    i.PR_TIPO = QStringLiteral("P");
    i.DE_CODIGO = centroCusto;
    requisicao.itens.push_back(i);
    return &requisicao.itens.back();
}

// IT_DATA holds the day alone, at midnight; the hour goes to IT_HORA as text.
void TDmRequisicao::CarimbarItem(ItemRequisicao& item) const
{
    item.IT_HORA = HoraServidor();
    item.IT_DATA = QDateTime(dataServidor.date(), QTime(0, 0));
}

void TDmRequisicao::ExcluirItem(int itItem)
{
    requisicao.ExcluirItem(itItem);
    // The followers have moved down by one: deleting 3 of 5 turns 4 and 5 into 3 and 4, so `>=`
    // meets exactly the renumbered items.
    for (ItemRequisicao& i : requisicao.itens)
        if (i.IT_ITEM >= itItem)
            CarimbarItem(i);
}

void TDmRequisicao::Gravar()
{
    // Another station that moved the counter first makes this unit's update
    // of it a conflict once that one commits: the save runs again in a new
    // unit, which sees the counter as it now is and takes the next number.
    GravarRepetindoEmConflito([this] { gravarUmaVez(); });
}

// One attempt of the save. It works on a copy, so a failed attempt leaves `requisicao` without the
// key and number it drew, and a repeat starts from the same state.
void TDmRequisicao::gravarUmaVez()
{
    RequisicaoMaterial r = requisicao;
    const bool novo = r.novo();
    db::UnitOfWork work;
    if (novo) {
        r.RQ_REGISTRO =
            inteiro(lerNaUnidade(work, QStringLiteral("select REGISTRO from SP_GENERATOR_REQUISICAO")));
    } else {
        // The portfolio may have bought part of it since it was opened.
        QString aviso;
        const int situacao = inteiro(
            lerNaUnidade(work, QStringLiteral("select RQ_SITUACAO from REQUISICAO where RQ_REGISTRO = :R"),
                         {{"R", r.RQ_REGISTRO}}));
        if (!RequisicaoEditavel(situacao, aviso))
            throw RequisicaoRecusada(aviso);
    }
    if (r.RQ_NUMERO == 0) {
        // One statement reads and moves the counter of the current company's
        // configuration row, inside the unit: a refused save gives it back.
        r.RQ_NUMERO = inteiro(lerNaUnidade(
            work,
            QStringLiteral("update CODIGOS set RQ_NUMERO = coalesce(RQ_NUMERO, 0) + 1 where CO_REGISTRO = "
                           "(select CO_REGISTRO from EMPRESAS where CECODEMP = :E) returning RQ_NUMERO"),
            {{"E", configuracaoEmpresa().CECODEMP}}));
        // A null counter gives 1 and 41 gives 42, so 0 here means the update matched no row.
        if (r.RQ_NUMERO == 0)
            throw RequisicaoRecusada(
                QString::fromUtf8("Não existe parâmetro geral no cadastro da empresa!!!"));
    }
    const QVariantMap colunas = colunasRequisicao(r, novo);
    if (novo)
        inserirLinha(work, QStringLiteral("REQUISICAO"), colunas);
    else
        atualizarLinha(work, QStringLiteral("REQUISICAO"), QStringLiteral("RQ_REGISTRO"), colunas);
    // Items are replaced as a whole: deleting the stored ones first removes those the user dropped
    // and frees the item numbers that renumbering reuses. For a new requisition there is nothing
    // to delete.
    escrever(work, QStringLiteral("delete from REQUISICAO_ITENS where RQ_REGISTRO = :R"),
             {{"R", r.RQ_REGISTRO}});
    for (const ItemRequisicao& i : r.itens)
        inserirLinha(work, QStringLiteral("REQUISICAO_ITENS"), colunasItemRequisicao(r.RQ_REGISTRO, i));
    work.commit();
    // Has to follow the commit: Abrir reads on the other connection, which cannot see uncommitted
    // rows.
    Abrir(r.RQ_REGISTRO);
}

void TDmRequisicao::Excluir()
{
    // With no stored row there is nothing to delete; an unsaved requisition stays open.
    if (!aberto || requisicao.novo())
        return;
    db::UnitOfWork work;
    const QVariantMap chave{{"R", requisicao.RQ_REGISTRO}};
    QString aviso;
    // The stored situation decides, since the one in memory may be older.
    const int situacao = inteiro(lerNaUnidade(
        work, QStringLiteral("select RQ_SITUACAO from REQUISICAO where RQ_REGISTRO = :R"), chave));
    if (!RequisicaoExcluivel(situacao, aviso))
        throw RequisicaoRecusada(aviso);
    // Items go before the requisition they refer to. Fechar waits for the commit, so a refusal or
    // failure leaves the requisition open.
    escrever(work, QStringLiteral("delete from REQUISICAO_ITENS where RQ_REGISTRO = :R"), chave);
    escrever(work, QStringLiteral("delete from REQUISICAO where RQ_REGISTRO = :R"), chave);
    work.commit();
    Fechar();
}

}  // namespace kv::purchasing
