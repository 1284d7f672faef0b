/*
 * Loads, saves and deletes a client's fixed-revenue entry, a header row plus its item rows.
 * Loading and saving mirror each other: the small converters turn "none" values into NULL and
 * flags into S or N on the way out, and carregar undoes this on the way in. Saves and deletes hand
 * the complete wanted set of rows to gravarLinhasAuditadas, once for the header and once for the
 * items, inside one unit of work that counts only once committed. The caller's Entrada is updated
 * after that commit.
 */
#include "finance/recurring/FixedRevenues.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/Field.h"
#include "db/UnitOfWork.h"
#include "ui/AuditedRowWrites.h"
#include "users/LoggedUser.h"

#include <QVariantMap>

namespace kv::finance::recurring {

namespace {

// Position is the month: index 0 is January, as in Item::meses. Both linhaDoItem and carregar walk
// this array, so its order must stay that of the calendar.
const char* const kMesesColunas[12] = {"IT_JANEIRO",  "IT_FEVEREIRO", "IT_MARCO",    "IT_ABRIL",
                                       "IT_MAIO",     "IT_JUNHO",     "IT_JULHO",    "IT_AGOSTO",
                                       "IT_SETEMBRO", "IT_OUTUBRO",   "IT_NOVEMBRO", "IT_DEZEMBRO"};

// In memory 0 means no key, but the column must hold NULL. The null carries its type, so the
// parameter is still bound as an integer.
QVariant chaveOuNulo(int chave)
{
    return chave > 0 ? QVariant(chave) : QVariant(QMetaType(QMetaType::Int));
}

QVariant dataOuNula(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// The counterpart of the sim lambda in carregar, where text other than S reads as false.
QString simNao(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// Builds the full column set of one item row. The entry number is part of it because it is half of
// the row's key and the column the save filters by. A new column needs a line here and one in
// carregar, or a load followed by a save would lose its value.
QVariantMap linhaDoItem(int entrada, const FixedRevenues::Item& it)
{
    QVariantMap r{{QStringLiteral("FR_REGISTRO"), entrada},
                  {QStringLiteral("IT_REGISTRO"), it.registro},
                  {QStringLiteral("PR_REGISTRO"), it.produto},
                  {QStringLiteral("IT_DATA_CADASTRO"), dataOuNula(it.cadastro)},
                  {QStringLiteral("IT_DATA_INICIO"), dataOuNula(it.inicio)},
                  {QStringLiteral("IT_DATA_TERMINO"), dataOuNula(it.termino)},
                  {QStringLiteral("IT_MES_BASE"), it.mesBase},
                  {QStringLiteral("IT_MES_COBRANCA"),
                   it.mesCobranca ? QVariant(*it.mesCobranca) : QVariant(QMetaType(QMetaType::Int))},
                  {QStringLiteral("IT_VENCIMENTO"), it.vencimento},
                  {QStringLiteral("IT_VALOR"), QVariant::fromValue(it.valor)},
                  {QStringLiteral("IT_CONTRATO"), simNao(it.contrato)},
                  {QStringLiteral("IT_DATA_LIMITE"), dataOuNula(it.limite)},
                  {QStringLiteral("VE_REGISTRO1"), chaveOuNulo(it.vendedor1)},
                  {QStringLiteral("VE_REGISTRO2"), chaveOuNulo(it.vendedor2)},
                  {QStringLiteral("IT_ATIVO_INATIVO"), simNao(it.ativo)},
                  {QStringLiteral("IT_EMAIL"), it.email},
                  {QStringLiteral("IE_REGISTRO"), it.indice},
                  {QStringLiteral("VE_COMISSAO1"), QVariant::fromValue(it.comissao1)},
                  {QStringLiteral("VE_COMISSAO2"), QVariant::fromValue(it.comissao2)},
                  {QStringLiteral("IT_COMPLEMENTO"), it.complemento}};
    for (int m = 0; m < 12; ++m)
        r.insert(QString::fromLatin1(kMesesColunas[m]), simNao(it.meses[m]));
    return r;
}

// The entry number is the log code for the header and for its items alike, which keeps the whole
// history of an entry under one code.
ui::AuditContext auditoria(int entrada)
{
    ui::AuditContext a;
    a.usuario = users::loggedUser().id();
    a.empresa = configuracaoEmpresa().CECODEMP;
    a.maxLog = configuracaoEmpresa().maxLog;
    a.codigo = QString::number(entrada);
    return a;
}

// The statement must name its parameter Chave. No row gives 0.
int umInteiro(const QString& sql, int chave)
{
    db::DataSet q(sql);
    q.setParam(QStringLiteral("Chave"), chave);
    q.open();
    return q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

}  // namespace

int FixedRevenues::entradaDoCliente(int cliente)
{
    db::DataSet q(QStringLiteral(
        "select FR_REGISTRO from FIXOS_RECEITAS where CFCODIGO = :Cliente and CECODEMP = :Empresa"));
    q.setParam(QStringLiteral("Cliente"), cliente);
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    q.open();
    return q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

FixedRevenues::Entrada FixedRevenues::carregar(int registro)
{
    Entrada e;
    db::DataSet cab(QStringLiteral("select CFCODIGO, coalesce(RE_REGISTRO, 0), coalesce(OD_REGISTRO, 0) from "
                                   "FIXOS_RECEITAS where FR_REGISTRO = :Chave"));
    cab.setParam(QStringLiteral("Chave"), registro);
    cab.open();
    // Without a header the items are not read, and registro stays 0 to tell the caller nothing was
    // found.
    if (cab.isEmpty())
        return e;
    e.registro = registro;
    e.cliente = int(cab.field(0).asInteger());
    e.receita = int(cab.field(1).asInteger());
    e.operacao = int(cab.field(2).asInteger());
    db::DataSet q(QStringLiteral("select * from FIXOS_RECEITAS_ITENS where FR_REGISTRO = :Chave order by "
                                 "IT_REGISTRO"));
    q.setParam(QStringLiteral("Chave"), registro);
    q.open();
    // Both lambdas read the row the cursor is on, so they make sense only inside the loop below.
    const auto sim = [&q](const QString& c) { return q.field(c).asString().trimmed() == QLatin1String("S"); };
    const auto data = [&q](const char* c) {
        const db::Field f = q.field(QString::fromLatin1(c));
        return f.isNull() ? QDate() : f.asDate();
    };
    for (q.first(); !q.eof(); q.next()) {
        Item it;
        it.registro = int(q.field(QStringLiteral("IT_REGISTRO")).asInteger());
        it.produto = int(q.field(QStringLiteral("PR_REGISTRO")).asInteger());
        it.cadastro = data("IT_DATA_CADASTRO");
        it.inicio = data("IT_DATA_INICIO");
        it.termino = data("IT_DATA_TERMINO");
        it.mesBase = int(q.field(QStringLiteral("IT_MES_BASE")).asInteger());
        // The charge month stays unset when the column is NULL, so that "not given" survives a
        // load and save instead of turning into month 0.
        if (!q.field(QStringLiteral("IT_MES_COBRANCA")).isNull())
            it.mesCobranca = int(q.field(QStringLiteral("IT_MES_COBRANCA")).asInteger());
        it.vencimento = int(q.field(QStringLiteral("IT_VENCIMENTO")).asInteger());
        it.valor = q.field(QStringLiteral("IT_VALOR")).asDecimal();
        it.contrato = sim(QStringLiteral("IT_CONTRATO"));
        it.limite = data("IT_DATA_LIMITE");
        it.vendedor1 = int(q.field(QStringLiteral("VE_REGISTRO1")).asInteger());
        it.vendedor2 = int(q.field(QStringLiteral("VE_REGISTRO2")).asInteger());
        for (int m = 0; m < 12; ++m)
            it.meses[m] = sim(QString::fromLatin1(kMesesColunas[m]));
        it.ativo = sim(QStringLiteral("IT_ATIVO_INATIVO"));
        it.email = q.field(QStringLiteral("IT_EMAIL")).asString().trimmed();
        it.indice = int(q.field(QStringLiteral("IE_REGISTRO")).asInteger());
        it.comissao1 = q.field(QStringLiteral("VE_COMISSAO1")).asDecimal();
        it.comissao2 = q.field(QStringLiteral("VE_COMISSAO2")).asDecimal();
        it.complemento = q.field(QStringLiteral("IT_COMPLEMENTO")).asString();
        e.itens << it;
    }
    return e;
}

// Firebird generators stand outside transactions: each call uses up a number for good, and a form
// abandoned afterwards leaves a gap. RDB$DATABASE has exactly one row, so one number is drawn.
int FixedRevenues::novoRegistro()
{
    db::DataSet numero(QStringLiteral("select gen_id(GEN_FIXOS_RECEITAS, 1) from RDB$DATABASE"));
    numero.open();
    return int(numero.field(0).asInteger());
}

int FixedRevenues::gravar(Entrada& entrada)
{
    db::UnitOfWork work;
    int registro = entrada.registro;
    // A positive number is kept, whether it came from a stored entry or was drawn earlier by
    // novoRegistro for a form still unsaved.
    if (registro <= 0)
        registro = novoRegistro();
    const ui::AuditContext audit = auditoria(registro);
    const QVariantMap chave{{QStringLiteral("K"), registro}};
    const QString filtro = QStringLiteral("FR_REGISTRO = :K");
    const QVariantMap linha{{QStringLiteral("FR_REGISTRO"), registro},
                            {QStringLiteral("CFCODIGO"), entrada.cliente},
                            {QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP},
                            {QStringLiteral("RE_REGISTRO"), chaveOuNulo(entrada.receita)},
                            {QStringLiteral("OD_REGISTRO"), chaveOuNulo(entrada.operacao)}};
    ui::gravarLinhasAuditadas(work, QStringLiteral("FIXOS_RECEITAS"), {QStringLiteral("FR_REGISTRO")}, filtro,
                              chave, {linha}, audit);

    // The entry's highest number plus the rows listed before the new one:
    // unique within the entry, though numbers may skip.
    const int proximo =
        umInteiro(QStringLiteral("select coalesce(max(IT_REGISTRO), 0) from FIXOS_RECEITAS_ITENS "
                                 "where FR_REGISTRO = :Chave"),
                  registro);
    // The numbering is done on a copy, so a save that throws leaves the caller's new items at 0
    // and ready for another try.
    QList<Item> itens = entrada.itens;
    QList<QVariantMap> linhas;
    for (int posicao = 0; posicao < itens.size(); ++posicao) {
        Item& it = itens[posicao];
        // With items 1, 2 and 3 stored and the list being 1, new, 3, new, the highest is 3 and the
        // new ones sit at positions 1 and 3, so they become 3+1+1 = 5 and 3+3+1 = 7. Item 2, no
        // longer listed, is deleted below.
        if (it.registro <= 0)
            it.registro = proximo + posicao + 1;
        linhas << linhaDoItem(registro, it);
    }
    // Item numbers restart in each entry, so the key needs both columns. The filter limits the
    // comparison to this entry; widening it would put other entries' items among those to delete.
    ui::gravarLinhasAuditadas(work, QStringLiteral("FIXOS_RECEITAS_ITENS"),
                              {QStringLiteral("FR_REGISTRO"), QStringLiteral("IT_REGISTRO")}, filtro, chave,
                              linhas, audit);
    work.commit();
    // Reached only once the commit has succeeded, so the caller never holds numbers that were not
    // saved.
    entrada.registro = registro;
    entrada.itens = itens;
    return registro;
}

void FixedRevenues::excluir(int registro)
{
    db::UnitOfWork work;
    const ui::AuditContext audit = auditoria(registro);
    const QVariantMap chave{{QStringLiteral("K"), registro}};
    const QString filtro = QStringLiteral("FR_REGISTRO = :K");
    // An empty row list means nothing should remain under the filter, so every item is deleted and
    // logged. Items go before the header, the reverse of gravar, so none is left pointing at a
    // removed entry.
    ui::gravarLinhasAuditadas(work, QStringLiteral("FIXOS_RECEITAS_ITENS"),
                              {QStringLiteral("FR_REGISTRO"), QStringLiteral("IT_REGISTRO")}, filtro, chave, {},
                              audit);
    ui::gravarLinhasAuditadas(work, QStringLiteral("FIXOS_RECEITAS"), {QStringLiteral("FR_REGISTRO")}, filtro,
                              chave, {}, audit);
    work.commit();
}

}  // namespace kv::finance::recurring
