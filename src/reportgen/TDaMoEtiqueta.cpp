/*
 * Stores and checks the data sources that models print from: the chosen tables, fields, joins and
 * filters are rows under one source key, and the SQL clauses derived from them are kept in
 * RB_FONTE_DADOS. Reads go through ler; each write opens its own unit of work and commits it as
 * the last step. A source starts with a new key, then takes tables, then their fields, and
 * salvarFonte builds and stores the clauses. After an edit that changes a clause salvarFonte must
 * run again, or clausulasVerificadas refuses the source.
 */
#include "reportgen/TDaMoEtiqueta.h"

#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/Generator.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "reportgen/ReportQuery.h"
#include "reportgen/TabelaVedada.h"

#include <QRegularExpression>
#include <QSet>

namespace kv::reportgen {

namespace {

// Finds a statement's parameter in the map by upper-case name, so the map's keys must be
// upper-case. The map is held by reference and must outlive the lookup. A name the map lacks gives
// nullopt, which differs from a null value.
db::ParameterLookup valoresDaEtiqueta(const QVariantMap& valores)
{
    return [&valores](const QString& nome) -> std::optional<QVariant> {
        const auto it = valores.constFind(nome.toUpper());
        if (it == valores.constEnd())
            return std::nullopt;
        return *it;
    };
}

// Runs in the transaction of `work` and leaves the commit to the caller, so several statements can
// stand or fall together.
QSqlQuery escreverNaEtiqueta(db::UnitOfWork& work, const QString& sql, const QVariantMap& valores = {})
{
    return db::executeStatement(work.database(), sql, valoresDaEtiqueta(valores));
}

// A name starts with a letter and goes on with letters, digits, "_" or "$". An empty name, or one
// with a space, dot or quote, fails.
bool identificadorDaFonte(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return re.match(nome).hasMatch();
}

// The catalogue the editor offers: user tables and views with their typed
// columns, less the users', rights and schema-bookkeeping tables.
const QString kCatalogoDaFonte = QStringLiteral(
    "from RDB$RELATION_FIELDS A "
    "join RDB$FIELDS B on A.RDB$FIELD_SOURCE = B.RDB$FIELD_NAME "
    "join RDB$TYPES C on C.RDB$TYPE = B.RDB$FIELD_TYPE "
    "where C.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' and coalesce(B.RDB$SYSTEM_FLAG, 0) <> 1 "
    "and A.RDB$RELATION_NAME not starting with 'RDB$' and A.RDB$RELATION_NAME not starting with 'MON$' "
    "and A.RDB$RELATION_NAME not starting with 'SEC$' and A.RDB$RELATION_NAME not starting with 'KV_' ");

bool tabelaVedadaNaFonte(const QString& tabela)
{
    return tabelaVedada(tabela);
}

// Takes the table and then the field; used when a field, a join end or a filter is turned down.
const QString kCampoRecusado = QStringLiteral("O campo %1.%2 não pode fazer parte de uma fonte de dados.");

const QString kMensagemDaTabelaNaoEscolhida =
    QStringLiteral("A tabela referente ao campo selecionado\rnão foi adicionada a tabelas escolhidas.");

}  // namespace

// An empty name selects the second connection, which all later reads and units of work of this
// object then use.
TDaMoEtiqueta::TDaMoEtiqueta(QString connectionName)
    : connection_(connectionName.isEmpty() ? QString::fromLatin1(db::kSecondConnection) : std::move(connectionName))
{
}

// The shared object is built on the first call and lives until the program ends.
TDaMoEtiqueta& TDaMoEtiqueta::instancia()
{
    static TDaMoEtiqueta modulo;
    return modulo;
}

// Map entries the statement does not mention do no harm, as values are looked up from the
// statement's side; several callers rely on this when a condition is optional.
QSqlQuery TDaMoEtiqueta::ler(const QString& sql, const QVariantMap& valores)
{
    return db::executeStatement(db::connection(connection_), sql, valoresDaEtiqueta(valores));
}

// The key is handed out before the source has a row in RB_FONTE_DADOS, so that tables and fields
// can be recorded under it while it is being created. cancelarFonteNova clears those rows if the
// source is given up.
int TDaMoEtiqueta::novaChaveDeFonte()
{
    db::UnitOfWork work(connection_);
    const int chave = int(db::nextGeneratorValue(work.database(), QStringLiteral("RB_FONTE_DADOS_ID_GEN")));
    work.commit();
    return chave;
}

// Gives nullopt for a key without a stored row, which includes a source still being created. The
// values fill the record by position, so the column order of the select must follow its members.
std::optional<RegistroDaFonte> TDaMoEtiqueta::fonte(int fonteId)
{
    QSqlQuery q = ler(QStringLiteral("select FONTE_ID, NOME, SELECAO, TABELAS, CONDICAO, ORDENACAO "
                                     "from RB_FONTE_DADOS where FONTE_ID = :F"),
                      {{"F", fonteId}});
    if (!db::nextRow(q))
        return std::nullopt;
    return RegistroDaFonte{q.value(0).toInt(),      q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString(),   q.value(4).toString(), q.value(5).toString()};
}

// Fills just the key and the name, leaving the clauses empty; fonte reads the complete record.
QList<RegistroDaFonte> TDaMoEtiqueta::fontes()
{
    QSqlQuery q = ler(QStringLiteral("select FONTE_ID, NOME from RB_FONTE_DADOS order by FONTE_ID"));
    QList<RegistroDaFonte> lista;
    while (db::nextRow(q))
        lista << RegistroDaFonte{q.value(0).toInt(), q.value(1).toString(), {}, {}, {}, {}};
    return lista;
}

// Creates or updates the source's own row. The condition is left as it stands, because
// gravarCondicao alone writes it.
RegistroDaFonte TDaMoEtiqueta::salvarFonte(int fonteId, const QString& nome)
{
    if (nome.trimmed().isEmpty())
        throw RecusaDaFonte(QStringLiteral("É necessário informar o nome da fonte de dados."));
    db::UnitOfWork work(connection_);
    // The clauses are built afresh from the recorded tables, fields and joins, so the stored text
    // agrees with them at the moment of saving.
    const ClausulasDaFonte c = montarClausulas(dicionario(fonteId));
    const QVariantMap v{{"F", fonteId},
                        {"NOME", nome.trimmed()},
                        {"SELECAO", c.selecao},
                        {"TABELAS", c.tabelas},
                        {"ORDENACAO", c.ordenacao}};
    // The row's presence decides between update and insert, since a new source has a key but no
    // row until its first save.
    QSqlQuery existe = escreverNaEtiqueta(work, QStringLiteral("select 1 from RB_FONTE_DADOS where FONTE_ID = :F"), v);
    if (db::nextRow(existe))
        escreverNaEtiqueta(work,
                           QStringLiteral("update RB_FONTE_DADOS set NOME = :NOME, SELECAO = :SELECAO, "
                                          "TABELAS = :TABELAS, ORDENACAO = :ORDENACAO where FONTE_ID = :F"),
                           v);
    else
        escreverNaEtiqueta(work,
                           QStringLiteral("insert into RB_FONTE_DADOS (FONTE_ID, NOME, SELECAO, TABELAS, ORDENACAO) "
                                          "values (:F, :NOME, :SELECAO, :TABELAS, :ORDENACAO)"),
                           v);
    work.commit();
    // Read back after the commit, so the caller gets the record as the database holds it.
    return *fonte(fonteId);
}

void TDaMoEtiqueta::cancelarFonteNova(int fonteId)
{
    db::UnitOfWork work(connection_);
    // The check and the deletes share one unit of work. The table names placed in the delete text
    // come from the fixed list below, as a table name cannot be a parameter.
    QSqlQuery existe = escreverNaEtiqueta(work, QStringLiteral("select 1 from RB_FONTE_DADOS where FONTE_ID = :F"),
                                          {{"F", fonteId}});
    // A source already posted keeps its rows: only one still being created
    // is given up.
    if (!db::nextRow(existe))
        for (const QString& tabela : {QStringLiteral("RB_FIELD"), QStringLiteral("RB_TABLE"),
                                      QStringLiteral("RB_JOIN"), QStringLiteral("RB_FILTROS")})
            escreverNaEtiqueta(work, QStringLiteral("delete from %1 where FONTE_ID = :F").arg(tabela),
                               {{"F", fonteId}});
    work.commit();
}

// A source in use by a model is refused, and the message names the model with the lowest ITEM_ID
// among those using it.
void TDaMoEtiqueta::excluirFonte(int fonteId)
{
    db::UnitOfWork work(connection_);
    QSqlQuery uso = escreverNaEtiqueta(
        work, QStringLiteral("select first 1 NAME from RB_ITEM where FONTE_ID = :F order by ITEM_ID"),
        {{"F", fonteId}});
    if (db::nextRow(uso))
        throw RecusaDaFonte(
            QStringLiteral("A fonte de dados é usada pelo modelo \"%1\" e não pode ser excluída.")
                .arg(uso.value(0).toString().trimmed()));
    escreverNaEtiqueta(work, QStringLiteral("delete from RB_FONTE_DADOS where FONTE_ID = :F"), {{"F", fonteId}});
    work.commit();
}

// An empty condition is stored as null. For a source not yet saved the update finds no row and
// changes nothing, so salvarFonte must come first.
void TDaMoEtiqueta::gravarCondicao(int fonteId, const QString& condicao)
{
    db::UnitOfWork work(connection_);
    escreverNaEtiqueta(work, QStringLiteral("update RB_FONTE_DADOS set CONDICAO = :C where FONTE_ID = :F"),
                       {{"F", fonteId}, {"C", condicao.isEmpty() ? QVariant() : QVariant(condicao)}});
    work.commit();
}

QStringList TDaMoEtiqueta::tabelasEscolhidas(int fonteId)
{
    // RDB$DB_KEY is Firebird's record position, so the rows come in storage order. dicionario
    // passes the list on in this order to the building of the clauses, which are later compared
    // with the stored text.
    QSqlQuery q = ler(QStringLiteral("select TABLE_NAME from RB_TABLE where FONTE_ID = :F order by RDB$DB_KEY"),
                      {{"F", fonteId}});
    QStringList t;
    while (db::nextRow(q))
        t << q.value(0).toString().trimmed();
    return t;
}

// An empty `tabela` gives the fields of all the source's tables, which is how dicionario calls it.
QList<CampoDaFonte> TDaMoEtiqueta::camposEscolhidos(int fonteId, const QString& tabela)
{
    QSqlQuery q = ler(QStringLiteral("select TABLE_NAME, FIELD_NAME, DATATYPE, ORDENADO, NUMORDEM from RB_FIELD "
                                     "where FONTE_ID = :F%1 order by RDB$DB_KEY")
                          .arg(tabela.isEmpty() ? QString() : QStringLiteral(" and TABLE_NAME = :T")),
                      {{"F", fonteId}, {"T", tabela}});
    QList<CampoDaFonte> campos;
    // ORDENADO counts as set when it is neither null nor "0". A null NUMORDEM becomes 0.
    while (db::nextRow(q))
        campos << CampoDaFonte{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                               q.value(2).toString().trimmed(),
                               !q.value(3).isNull() && q.value(3).toString() != QLatin1String("0"),
                               q.value(4).toInt()};
    return campos;
}

// Names, operator and join type come back trimmed, so padding in the stored columns does not reach
// the comparisons in clausulasVerificadas.
QList<JuncaoDaFonte> TDaMoEtiqueta::juncoes(int fonteId)
{
    QSqlQuery q = ler(QStringLiteral("select TABLE_NAME1, FIELD_NAMES1, OPERATORS, FIELD_NAMES2, TABLE_NAME2, "
                                     "JOIN_TYPE from RB_JOIN where FONTE_ID = :F order by RDB$DB_KEY"),
                      {{"F", fonteId}});
    QList<JuncaoDaFonte> lista;
    while (db::nextRow(q))
        lista << JuncaoDaFonte{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                               q.value(2).toString().trimmed(), q.value(3).toString().trimmed(),
                               q.value(4).toString().trimmed(), q.value(5).toString().trimmed()};
    return lista;
}

// Gathers what montarClausulas needs. Filters and the condition are not part of it.
DicionarioDaFonte TDaMoEtiqueta::dicionario(int fonteId)
{
    return DicionarioDaFonte{tabelasEscolhidas(fonteId), camposEscolhidos(fonteId, {}), juncoes(fonteId)};
}

void TDaMoEtiqueta::adicionarTabela(int fonteId, const QString& tabela)
{
    const QString t = tabela.trimmed();
    // The catalogue is compared exactly, letter case included, so a table created without quotes
    // must be given in upper case.
    if (!ofereceNoCatalogo(t))
        throw RecusaDaFonte(QStringLiteral("A tabela %1 não pode fazer parte de uma fonte de dados.").arg(t));
    db::UnitOfWork work(connection_);
    // The alias is the table's own name, so the same parameter fills both columns.
    escreverNaEtiqueta(work,
                       QStringLiteral("insert into RB_TABLE (TABLE_NAME, TABLE_ALIAS, FONTE_ID) values (:T, :T, :F)"),
                       {{"T", t}, {"F", fonteId}});
    work.commit();
}

void TDaMoEtiqueta::removerTabela(int fonteId, const QString& tabela)
{
    // Fields go before their table; otherwise RB_FIELD would keep fields of a table the source no
    // longer has.
    if (!camposEscolhidos(fonteId, tabela.trimmed()).isEmpty())
        throw RecusaDaFonte(QStringLiteral("Não é permitido excluir a tabela sem antes excluir os campos da mesma"));
    db::UnitOfWork work(connection_);
    escreverNaEtiqueta(work, QStringLiteral("delete from RB_TABLE where FONTE_ID = :F and TABLE_NAME = :T"),
                       {{"T", tabela.trimmed()}, {"F", fonteId}});
    work.commit();
}

// Checks in turn that the table was chosen for this source, that the catalogue has the field and
// that the table is not barred, and then records the field with its type. The first check to fail
// gives the message.
void TDaMoEtiqueta::adicionarCampo(int fonteId, const QString& tabela, const QString& campo)
{
    const QString t = tabela.trimmed();
    const QString c = campo.trimmed();
    if (!tabelasEscolhidas(fonteId).contains(t))
        throw RecusaDaFonte(kMensagemDaTabelaNaoEscolhida);
    // The subtype is read along with the type name because Firebird stores NUMERIC and DECIMAL
    // columns as integers and tells them apart by subtype. A null subtype counts as 0.
    QSqlQuery tipo = ler(QStringLiteral("select first 1 trim(C.RDB$TYPE_NAME), coalesce(B.RDB$FIELD_SUB_TYPE, 0) ") +
                             kCatalogoDaFonte +
                             QStringLiteral("and A.RDB$RELATION_NAME = :T and A.RDB$FIELD_NAME = :C"),
                         {{"T", t}, {"C", c}});
    if (!db::nextRow(tipo) || tabelaVedadaNaFonte(t))
        throw RecusaDaFonte(kCampoRecusado.arg(t, c));
    const QString datatype = tipoDoCatalogo(tipo.value(0).toString(), tipo.value(1).toInt()).datatype;
    // The unit of work lives inside the try, so it is already gone when the handler turns a
    // database error into a refusal the editor can show.
    try {
        db::UnitOfWork work(connection_);
        // A new field starts with ORDENADO '0', out of the order until gravarOrdem sets it. A
        // catalogue type without a datatype name is stored as null.
        escreverNaEtiqueta(work,
                           QStringLiteral("insert into RB_FIELD (FIELD_NAME, TABLE_NAME, FIELD_ALIAS, DATATYPE, "
                                          "SELECTABLE, SEARCHABLE, SORTABLE, AUTOSEARCH, MANDATORY, FONTE_ID, "
                                          "ORDENADO) values (:C, :T, :C, :D, 'T', 'T', 'T', 'F', 'F', :F, '0')"),
                           {{"C", c}, {"T", t}, {"D", datatype.isEmpty() ? QVariant() : QVariant(datatype)},
                            {"F", fonteId}});
        work.commit();
    } catch (const db::DatabaseError&) {
        throw RecusaDaFonte(QStringLiteral("Não foi possível atualizar este registro no momento."));
    }
}

// Removing a field that is not recorded deletes nothing and raises no error here.
void TDaMoEtiqueta::removerCampo(int fonteId, const QString& tabela, const QString& campo)
{
    db::UnitOfWork work(connection_);
    escreverNaEtiqueta(work,
                       QStringLiteral("delete from RB_FIELD where FONTE_ID = :F and TABLE_NAME = :T "
                                      "and FIELD_NAME = :C"),
                       {{"T", tabela.trimmed()}, {"C", campo.trimmed()}, {"F", fonteId}});
    work.commit();
}

// Writes the flag as "1" or "0", the form camposEscolhidos reads back. The stored ORDENACAO text
// does not change until salvarFonte rebuilds it.
void TDaMoEtiqueta::gravarOrdem(int fonteId, const QString& tabela, const QString& campo, bool ordenado,
                                int numOrdem)
{
    db::UnitOfWork work(connection_);
    escreverNaEtiqueta(work,
                       QStringLiteral("update RB_FIELD set ORDENADO = :O, NUMORDEM = :N where FONTE_ID = :F "
                                      "and TABLE_NAME = :T and FIELD_NAME = :C"),
                       {{"T", tabela.trimmed()},
                        {"C", campo.trimmed()},
                        {"F", fonteId},
                        {"O", ordenado ? QStringLiteral("1") : QStringLiteral("0")},
                        {"N", numOrdem}});
    work.commit();
}

void TDaMoEtiqueta::adicionarJuncao(int fonteId, const JuncaoDaFonte& j)
{
    // Both ends are checked before the unit of work opens, so a join with one bad end leaves no
    // row behind. The message names the end that failed.
    for (const auto& [tabela, campo] : {std::pair{j.tabela1, j.campo1}, std::pair{j.tabela2, j.campo2}})
        if (!ofereceNoCatalogo(tabela.trimmed(), campo.trimmed()))
            throw RecusaDaFonte(kCampoRecusado.arg(tabela.trimmed(), campo.trimmed()));
    db::UnitOfWork work(connection_);
    escreverNaEtiqueta(work,
                       QStringLiteral("insert into RB_JOIN (TABLE_NAME1, FIELD_NAMES1, OPERATORS, FIELD_NAMES2, "
                                      "TABLE_NAME2, JOIN_TYPE, FONTE_ID) values (:T1, :C1, :OP, :C2, :T2, :J, :F)"),
                       {{"T1", j.tabela1}, {"C1", j.campo1}, {"OP", j.operador}, {"C2", j.campo2},
                        {"T2", j.tabela2}, {"J", j.tipo}, {"F", fonteId}});
    work.commit();
}

void TDaMoEtiqueta::excluirJuncao(int fonteId, const JuncaoDaFonte& j)
{
    db::UnitOfWork work(connection_);
    // "rows 1" removes a single row: if the same join was added twice, one call leaves the other
    // in place. Operator and join type take no part in the match.
    escreverNaEtiqueta(work,
                       QStringLiteral("delete from RB_JOIN where FONTE_ID = :F and TABLE_NAME1 = :T1 and "
                                      "FIELD_NAMES1 = :C1 and FIELD_NAMES2 = :C2 and TABLE_NAME2 = :T2 rows 1"),
                       {{"T1", j.tabela1}, {"C1", j.campo1}, {"C2", j.campo2}, {"T2", j.tabela2}, {"F", fonteId}});
    work.commit();
}

// Each filter carries its FILTRO_CHAVE, the key excluirFiltro needs to remove it.
QList<FiltroDaFonte> TDaMoEtiqueta::filtros(int fonteId)
{
    QSqlQuery q = ler(QStringLiteral("select FILTRO_CHAVE, TABELA, CAMPO from RB_FILTROS where FONTE_ID = :F "
                                     "order by FILTRO_CHAVE"),
                      {{"F", fonteId}});
    QList<FiltroDaFonte> lista;
    while (db::nextRow(q))
        lista << FiltroDaFonte{q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()};
    return lista;
}

void TDaMoEtiqueta::adicionarFiltro(int fonteId, const QString& tabela, const QString& campo)
{
    if (!ofereceNoCatalogo(tabela.trimmed(), campo.trimmed()))
        throw RecusaDaFonte(kCampoRecusado.arg(tabela.trimmed(), campo.trimmed()));
    db::UnitOfWork work(connection_);
    // FILTRO_CHAVE is not given here and is left to the database. The three type flags start as
    // 'F', so no kind of filter is chosen yet.
    escreverNaEtiqueta(work,
                       QStringLiteral("insert into RB_FILTROS (FILTRO_ID, FONTE_ID, TABELA, CAMPO, TIPO_EXATO, "
                                      "TIPO_ENTRE, TIPO_APROXIMADO) values (1, :F, :T, :C, 'F', 'F', 'F')"),
                       {{"T", tabela.trimmed()}, {"C", campo.trimmed()}, {"F", fonteId}});
    work.commit();
}

// The key alone picks the row, without the source, so it must be one that filtros returned.
void TDaMoEtiqueta::excluirFiltro(int chave)
{
    db::UnitOfWork work(connection_);
    escreverNaEtiqueta(work, QStringLiteral("delete from RB_FILTROS where FILTRO_CHAVE = :K"), {{"K", chave}});
    work.commit();
}

QList<CampoDoCatalogo> TDaMoEtiqueta::camposDoCatalogo(int fonteId, const QString& tabela)
{
    // Leaves out the fields already chosen for the source, so the editor cannot offer one twice.
    // Catalogue names are padded with blanks, hence the trim before comparing with RB_FIELD and
    // returning them.
    QSqlQuery q = ler(QStringLiteral("select trim(A.RDB$RELATION_NAME), trim(A.RDB$FIELD_NAME), "
                                     "trim(C.RDB$TYPE_NAME), B.RDB$FIELD_LENGTH, A.RDB$FIELD_POSITION, "
                                     "coalesce(B.RDB$FIELD_SUB_TYPE, 0) ") +
                          kCatalogoDaFonte +
                          QStringLiteral("and A.RDB$RELATION_NAME = :T and not exists (select 1 from "
                                         "RB_FIELD R where R.FONTE_ID = :F and R.TABLE_NAME = :T and "
                                         "R.FIELD_NAME = trim(A.RDB$FIELD_NAME)) "
                                         "order by A.RDB$RELATION_NAME, A.RDB$FIELD_POSITION"),
                      {{"T", tabela.trimmed()}, {"F", fonteId}});
    QList<CampoDoCatalogo> campos;
    // A barred table gives an empty list, just as a table whose fields are all chosen does.
    if (tabelaVedadaNaFonte(tabela))
        return campos;
    while (db::nextRow(q))
        campos << CampoDoCatalogo{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                  q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt()};
    return campos;
}

QStringList TDaMoEtiqueta::tabelasDoCatalogo(int fonteId)
{
    // The condition works field by field, so a table stays listed while at least one of its fields
    // is not chosen. With three fields and two chosen it still appears; with the third chosen it
    // drops out.
    QSqlQuery q = ler(QStringLiteral("select distinct trim(A.RDB$RELATION_NAME) ") + kCatalogoDaFonte +
                          QStringLiteral("and not exists (select 1 from RB_FIELD R where R.FONTE_ID = :F and "
                                         "R.TABLE_NAME = trim(A.RDB$RELATION_NAME) and "
                                         "R.FIELD_NAME = trim(A.RDB$FIELD_NAME)) order by 1"),
                      {{"F", fonteId}});
    QStringList t;
    while (db::nextRow(q)) {
        const QString nome = q.value(0).toString();
        // Barred tables are dropped here, because the catalogue query itself excludes just the
        // name prefixes.
        if (!tabelaVedadaNaFonte(nome))
            t << nome;
    }
    return t;
}

QStringList TDaMoEtiqueta::nomesDoCatalogo()
{
    // Table names and field names come in one list. The union removes duplicates, so a name used
    // for both appears once.
    QSqlQuery q = ler(QStringLiteral("select distinct trim(A.RDB$RELATION_NAME) ") + kCatalogoDaFonte +
                      QStringLiteral("union select distinct trim(A.RDB$FIELD_NAME) ") + kCatalogoDaFonte);
    QStringList nomes;
    while (db::nextRow(q))
        nomes << q.value(0).toString();
    return nomes;
}

// Tells whether a table, or a field of it when `campo` is given, may enter a source. With an empty
// `campo` the table alone is checked.
bool TDaMoEtiqueta::ofereceNoCatalogo(const QString& tabela, const QString& campo)
{
    // The name and barred-table tests come first and need no query. A name that fails them never
    // reaches the database.
    if (!identificadorDaFonte(tabela) || (!campo.isEmpty() && !identificadorDaFonte(campo)) ||
        tabelaVedadaNaFonte(tabela))
        return false;
    // A single constant row is enough to prove the name exists; no data of the table itself is
    // read.
    QSqlQuery q = ler(QStringLiteral("select first 1 1 ") + kCatalogoDaFonte +
                          QStringLiteral("and A.RDB$RELATION_NAME = :T") +
                          (campo.isEmpty() ? QString() : QStringLiteral(" and A.RDB$FIELD_NAME = :C")),
                      {{"T", tabela}, {"C", campo}});
    return db::nextRow(q);
}

// A field without a description and a field that does not exist both give an empty text.
QString TDaMoEtiqueta::descricaoDoCampo(const QString& tabela, const QString& campo)
{
    QSqlQuery q = ler(QStringLiteral("select RDB$DESCRIPTION from RDB$RELATION_FIELDS where "
                                     "RDB$RELATION_NAME = :T and RDB$FIELD_NAME = :C and "
                                     "RDB$DESCRIPTION is not null"),
                      {{"T", tabela.trimmed()}, {"C", campo.trimmed()}});
    return db::nextRow(q) ? q.value(0).toString() : QString();
}

// Gives the clauses for running a source, after proving that its recorded parts still pass the
// checks and still produce the stored text. Failures along the way throw FonteDeDadosAlterada, a
// missing source included.
ClausulasDaFonte TDaMoEtiqueta::clausulasVerificadas(int fonteId)
{
    const std::optional<RegistroDaFonte> f = fonte(fonteId);
    if (!f)
        throw FonteDeDadosAlterada();
    const DicionarioDaFonte d = dicionario(fonteId);
    // Checked again although adicionarTabela did so, because the rows or the database's tables may
    // have changed since; the same holds for fields and joins below.
    for (const QString& t : d.tabelas)
        if (!ofereceNoCatalogo(t))
            throw FonteDeDadosAlterada();
    for (const CampoDaFonte& c : d.campos)
        if (!ofereceNoCatalogo(c.tabela, c.campo))
            throw FonteDeDadosAlterada();
    // A comparison operator cannot travel as a parameter, so it must be one of these six exactly
    // as written.
    static const QSet<QString> operadores{"=", "<>", "<", ">", "<=", ">="};
    for (const JuncaoDaFonte& j : d.juncoes)
        if (!operadores.contains(j.operador) || !ofereceNoCatalogo(j.tabela1, j.campo1) ||
            !ofereceNoCatalogo(j.tabela2, j.campo2))
            throw FonteDeDadosAlterada();
    const ClausulasDaFonte c = montarClausulas(d);
    // If a field was added after the last save, SELECAO is rebuilt with it and no longer matches
    // the stored text, so the source is refused until salvarFonte runs. Both sides pass through
    // linhasDoMemo, so they are compared in the same form.
    if (linhasDoMemo(f->selecao) != linhasDoMemo(c.selecao) || linhasDoMemo(f->tabelas) != linhasDoMemo(c.tabelas) ||
        linhasDoMemo(f->ordenacao) != linhasDoMemo(c.ordenacao))
        throw FonteDeDadosAlterada();
    // The caller gets the clauses just rebuilt from the checked parts, not the text read from
    // RB_FONTE_DADOS.
    return c;
}

}  // namespace kv::reportgen
