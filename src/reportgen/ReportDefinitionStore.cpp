/*
 * Writes and deletes text reports, dictionary tables and cheque layouts, each kept as one header
 * row with child rows, and loads the last two. The three saves share one path: open a unit of
 * work, take a generator key when registro is 0 or else update the header and drop its old
 * children, insert the current children, commit. Children are replaced as a whole, so a child row
 * keeps no identity from one save to the next. A load that finds no header returns registro 0, and
 * saving that object would insert a new record.
 */
#include "reportgen/ReportDefinitionStore.h"

#include "db/UnitOfWork.h"
#include "db/Statement.h"
#include "reportgen/ReportSql.h"
#include "reportgen/TabelaVedada.h"
#include "reportgen/UPesqGerador.h"

namespace kv::reportgen {

namespace {

// Flags are stored as "S" or "N"; DefinicaoDoRelatorio::carregar turns only "S" back into true.
QString sn(bool b)
{
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

// Expects a query giving the highest code in its first column. With 41 as the highest the result
// is 42; on an empty table the callers' having clause drops the aggregate row, so no row arrives
// and the result is 1.
int proximoCodigo(const QString& sql)
{
    QSqlQuery q = consultar(sql);
    return db::nextRow(q) ? q.value(0).toInt() + 1 : 1;
}

}  // namespace

// quebras is held to 0 to 3 before it serves as the first index to clear. With quebras 1, indexes
// 1 and 2 are emptied; with 3 or more nothing is; with 0 or less all three are.
void GravacaoDoGerador::limparNiveis(DefinicaoDoRelatorio& d)
{
    for (int n = qBound(0, d.quebras, 3); n < 3; ++n) {
        NivelDoRelatorio& nv = d.niveis[size_t(n)];
        nv.arquivo.clear();
        nv.campo.clear();
        nv.titulo = false;
        nv.totalizar = false;
        nv.fechamento = QStringLiteral("0");
    }
}

// Takes the definition by value because it clears unused levels and fills in the key; the caller's
// object keeps its old registro and must take the new key from the return value. An exception on
// the way leaves before the commit.
int GravacaoDoGerador::gravarRelatorio(DefinicaoDoRelatorio d)
{
    limparNiveis(d);
    db::UnitOfWork work;
    // Must be read before the key is assigned, since registro is no longer 0 afterwards and the
    // choice between insert and update below depends on it.
    const bool novo = d.registro == 0;
    if (novo)
        d.registro = proximaChave(work, QStringLiteral("SP_GENERATOR_AARELATORIO"));
    else
        executar(work, QStringLiteral("delete from AARELATORIOFIELD where R_REGISTRO = :R"), {{"R", d.registro}});
    // One map feeds both the insert and the update: its keys are the column names and also the
    // placeholder names. A new header column needs an entry here and a matching read in
    // DefinicaoDoRelatorio::carregar.
    QVariantMap h{{"R_REGISTRO", d.registro},       {"R_CODIGO", d.codigo},
                  {"R_DESCRICAO", d.descricao},     {"R_MODO", d.modo},
                  {"R_TIPO", d.tipo},               {"R_FORMA", d.forma},
                  {"R_SEPARADOR", d.separador},     {"R_PADRAO", d.padrao},
                  {"R_LINHASDETALHE", d.linhasDetalhe}, {"R_QUEBRAS", d.quebras},
                  {"R_SISTEMA", d.sistema},         {"R_MENU", d.menu},
                  {"R_LOGOTIPO", d.logotipo},       {"R_MODELO", d.modelo}};
    // Levels and filters go back to numbered columns, index 0 to R_ARQUIVO1, R_CAMPO1, R_FILTRO1
    // and so on, mirroring the load. All three are written even when unused, so an update
    // overwrites what a dropped level held before.
    for (int n = 0; n < 3; ++n) {
        const NivelDoRelatorio& nv = d.niveis[size_t(n)];
        const QString k = QString::number(n + 1);
        h.insert("R_ARQUIVO" + k, nv.arquivo);
        h.insert("R_CAMPO" + k, nv.campo);
        h.insert("R_TITULO" + k, sn(nv.titulo));
        h.insert("R_TOTALIZAR" + k, sn(nv.totalizar));
        // limparNiveis gives "0" only to levels out of use; a used level with a blank closing gets
        // the same code here.
        h.insert("R_FECHAMENTO" + k, nv.fechamento.isEmpty() ? QStringLiteral("0") : nv.fechamento);
        h.insert("R_ARQUIVOQUEBRA" + k, nv.arquivoQuebra);
        h.insert("R_CAMPOQUEBRA" + k, nv.campoQuebra);
        h.insert("R_FILTRO" + k, d.filtros[size_t(n)]);
    }
    // Columns and markers come from the same key list in the same order, which keeps each value
    // under its own column in the insert.
    QStringList colunas = h.keys();
    QStringList marcadores;
    for (const QString& c : colunas)
        marcadores << QLatin1Char(':') + c;
    if (novo) {
        executar(work,
                 QStringLiteral("insert into AARELATORIO (%1) values (%2)")
                     .arg(colunas.join(QLatin1Char(',')), marcadores.join(QLatin1Char(','))),
                 h);
    } else {
        // The key stays out of the set list but remains in the map, because the where clause binds
        // it.
        QStringList sets;
        for (const QString& c : colunas)
            if (c != QLatin1String("R_REGISTRO"))
                sets << c + QStringLiteral(" = :") + c;
        executar(work,
                 QStringLiteral("update AARELATORIO set %1 where R_REGISTRO = :R_REGISTRO").arg(sets.join(", ")), h);
    }
    // The items reference their header, so they follow it within the unit.
    for (const ItemDoRelatorio& it : d.itens)
        executar(work,
                 QStringLiteral("insert into AARELATORIOFIELD (R_REGISTRO, RF_LINHA, RF_COLUNA, T_ARQUIVO, TF_CAMPO, "
                                "RF_TITULO, RF_MASCARA, RF_MASCARADES, TF_TAMANHO, TF_SOMA, RF_INTERVALO, "
                                "RF_TITQUEBRA, RF_EXTENSO) values (:R, :LINHA, :COLUNA, :ARQUIVO, :CAMPO, :TITULO, "
                                ":MASCARA, :MASCARADES, :TAMANHO, :SOMA, :INTERVALO, :TITQUEBRA, :EXTENSO)"),
                 {{"R", d.registro},
                  {"LINHA", it.linha},
                  {"COLUNA", it.coluna},
                  {"ARQUIVO", it.arquivo},
                  {"CAMPO", it.campo},
                  {"TITULO", it.titulo},
                  {"MASCARA", it.mascara.isEmpty() ? QStringLiteral("0") : it.mascara},
                  {"MASCARADES", it.mascaraDes},
                  {"TAMANHO", it.tamanho},
                  {"SOMA", sn(it.soma)},
                  {"INTERVALO", it.intervalo},
                  {"TITQUEBRA", it.titQuebra},
                  {"EXTENSO", it.extenso}});
    // Old items removed, header written and new items inserted become permanent together here;
    // before this point a failure must not leave a report without its items.
    work.commit();
    return d.registro;
}

// Only the header is named in the statement; the removal of its items is left to the database,
// unlike gravarRelatorio, which deletes them itself because there the header stays.
void GravacaoDoGerador::excluirRelatorio(int registro)
{
    db::UnitOfWork work;
    executar(work, QStringLiteral("delete from AARELATORIO where R_REGISTRO = :R"), {{"R", registro}});
    work.commit();
}

int GravacaoDoGerador::proximoCodigoDoRelatorio()
{
    return proximoCodigo(QStringLiteral("select max(R_CODIGO) from AARELATORIO having count(*) > 0"));
}

// registro 0 means a new table and takes a generated key; any other value updates that row and
// replaces its fields. The caller's object is not changed, so the key of a new table is known only
// from the return value.
int GravacaoDoGerador::gravarTabela(const TabelaDoDicionario& t)
{
    // Comes before the unit of work, so a refused table name opens no unit and uses up no key.
    recusarTabelaVedada(t.arquivo);
    db::UnitOfWork work;
    const int registro = t.registro ? t.registro : proximaChave(work, QStringLiteral("SP_GENERATOR_AATABELAS"));
    const QVariantMap h{{"R", registro},       {"ARQUIVO", t.arquivo}, {"DESCRICAO", t.descricao},
                        {"SCRIPT", t.script},  {"VERSAO", t.versao},   {"SISTEMA", t.sistema}};
    if (t.registro) {
        executar(work, QStringLiteral("update AATABELAS set T_ARQUIVO = :ARQUIVO, T_DESCRICAO = :DESCRICAO, "
                                      "T_SCRIPT = :SCRIPT, T_VERSAO = :VERSAO, T_SISTEMA = :SISTEMA "
                                      "where T_REGISTRO = :R"),
                 h);
        // The old fields go before the loop below inserts the current list; without this each save
        // would add the fields again beside the stored ones.
        executar(work, QStringLiteral("delete from AATABELASFIELD where T_REGISTRO = :R"), h);
    } else {
        executar(work,
                 QStringLiteral("insert into AATABELAS (T_REGISTRO, T_ARQUIVO, T_DESCRICAO, T_SCRIPT, T_VERSAO, "
                                "T_SISTEMA) values (:R, :ARQUIVO, :DESCRICAO, :SCRIPT, :VERSAO, :SISTEMA)"),
                 h);
    }
    // Fields are inserted in list order, and soma is already text here, so it is stored as given
    // rather than passed through sn. TF_REGISTRO, by which carregarTabela sorts, is not among the
    // inserted columns.
    for (const CampoDoDicionario& c : t.campos)
        executar(work,
                 QStringLiteral("insert into AATABELASFIELD (T_REGISTRO, TF_CAMPO, TF_DESCRICAO, TF_TIPO, TF_SOMA, "
                                "TF_TAMANHO, TF_DECIMAL) values (:R, :CAMPO, :DESCRICAO, :TIPO, :SOMA, :TAMANHO, "
                                ":DECIMAL)"),
                 {{"R", registro},
                  {"CAMPO", c.campo},
                  {"DESCRICAO", c.descricao},
                  {"TIPO", c.tipo},
                  {"SOMA", c.soma},
                  {"TAMANHO", c.tamanho},
                  {"DECIMAL", c.decimal}});
    work.commit();
    return registro;
}

// As with reports, the statement removes the header alone and the field rows are left to the
// database.
void GravacaoDoGerador::excluirTabela(int registro)
{
    db::UnitOfWork work;
    executar(work, QStringLiteral("delete from AATABELAS where T_REGISTRO = :R"), {{"R", registro}});
    work.commit();
}

// Columns are read by position, so the select lists and the value indexes must change together. An
// unknown key returns the default object, with registro 0 and no fields.
GravacaoDoGerador::TabelaDoDicionario GravacaoDoGerador::carregarTabela(int registro)
{
    TabelaDoDicionario t;
    QSqlQuery h = consultar(QStringLiteral("select T_ARQUIVO, T_DESCRICAO, T_SCRIPT, T_VERSAO, T_SISTEMA from "
                                           "AATABELAS where T_REGISTRO = :R"),
                            {{"R", registro}});
    if (!db::nextRow(h))
        return t;
    t.registro = registro;
    t.arquivo = h.value(0).toString().trimmed();
    t.descricao = h.value(1).toString().trimmed();
    t.script = h.value(2).toString().trimmed();
    t.versao = h.value(3).toInt();
    t.sistema = h.value(4).toString().trimmed();
    QSqlQuery i = consultar(QStringLiteral("select TF_CAMPO, TF_DESCRICAO, TF_TIPO, TF_SOMA, TF_TAMANHO, TF_DECIMAL "
                                           "from AATABELASFIELD where T_REGISTRO = :R order by TF_REGISTRO"),
                            {{"R", registro}});
    // The braces fill CampoDoDicionario in its declared order: campo, descricao, tipo, soma,
    // tamanho, decimal. Reordering the struct's members would swap texts or numbers here without a
    // compile error.
    while (db::nextRow(i))
        t.campos.append({i.value(0).toString().trimmed(), i.value(1).toString().trimmed(),
                         i.value(2).toString().trimmed(), i.value(3).toString().trimmed(), i.value(4).toInt(),
                         i.value(5).toInt()});
    return t;
}

// Builds the layout in memory only: registro stays 0, so gravarLayout later inserts it under a
// generated key. Until then the proposed code is not stored.
GravacaoDoGerador::LayoutDoCheque GravacaoDoGerador::novoLayout()
{
    LayoutDoCheque l;
    l.codigo = proximoCodigoDoLayout();
    for (const ItemPadraoDoCheque& i : itensPadraoDoCheque())
        l.itens.append({i.linha, i.coluna, QString::fromUtf8(i.titulo), i.tamanho, QString::fromUtf8(i.extenso)});
    return l;
}

// Same sequence as gravarTabela, without the check on the table name: key, header, removal of old
// items on an update, current items, commit.
int GravacaoDoGerador::gravarLayout(const LayoutDoCheque& l)
{
    db::UnitOfWork work;
    const int registro = l.registro ? l.registro : proximaChave(work, QStringLiteral("SP_GENERATOR_AACHEQUE"));
    const QVariantMap h{{"R", registro}, {"CODIGO", l.codigo}, {"DESCRICAO", l.descricao}};
    if (l.registro) {
        executar(work, QStringLiteral("update AACHEQUE set C_CODIGO = :CODIGO, C_DESCRICAO = :DESCRICAO "
                                      "where C_REGISTRO = :R"),
                 h);
        executar(work, QStringLiteral("delete from AACHEQUEFIELD where C_REGISTRO = :R"), h);
    } else {
        executar(work,
                 QStringLiteral("insert into AACHEQUE (C_REGISTRO, C_CODIGO, C_DESCRICAO) "
                                "values (:R, :CODIGO, :DESCRICAO)"),
                 h);
    }
    for (const ItemDoCheque& i : l.itens)
        executar(work,
                 QStringLiteral("insert into AACHEQUEFIELD (C_REGISTRO, CF_LINHA, CF_COLUNA, CF_TITULO, CF_TAMANHO, "
                                "CF_EXTENSO) values (:R, :LINHA, :COLUNA, :TITULO, :TAMANHO, :EXTENSO)"),
                 {{"R", registro},
                  {"LINHA", i.linha},
                  {"COLUNA", i.coluna},
                  {"TITULO", i.titulo},
                  {"TAMANHO", i.tamanho},
                  {"EXTENSO", i.extenso}});
    work.commit();
    return registro;
}

// Deletes the header row only; the item rows are again left to the database.
void GravacaoDoGerador::excluirLayout(int registro)
{
    db::UnitOfWork work;
    executar(work, QStringLiteral("delete from AACHEQUE where C_REGISTRO = :R"), {{"R", registro}});
    work.commit();
}

// Items come back sorted by line and column, whatever order the list had when saved. Titles are
// trimmed here, unlike report titles, whose trailing blanks carry meaning.
GravacaoDoGerador::LayoutDoCheque GravacaoDoGerador::carregarLayout(int registro)
{
    LayoutDoCheque l;
    QSqlQuery h = consultar(QStringLiteral("select C_CODIGO, C_DESCRICAO from AACHEQUE where C_REGISTRO = :R"),
                            {{"R", registro}});
    if (!db::nextRow(h))
        return l;
    l.registro = registro;
    l.codigo = h.value(0).toInt();
    l.descricao = h.value(1).toString().trimmed();
    QSqlQuery i = consultar(QStringLiteral("select CF_LINHA, CF_COLUNA, CF_TITULO, CF_TAMANHO, CF_EXTENSO from "
                                           "AACHEQUEFIELD where C_REGISTRO = :R order by C_REGISTRO, CF_LINHA, "
                                           "CF_COLUNA"),
                            {{"R", registro}});
    // Filled by position into ItemDoCheque: linha, coluna, titulo, tamanho, extenso, matching the
    // select list above.
    while (db::nextRow(i))
        l.itens.append({i.value(0).toInt(), i.value(1).toInt(), i.value(2).toString().trimmed(), i.value(3).toInt(),
                        i.value(4).toString().trimmed()});
    return l;
}

int GravacaoDoGerador::proximoCodigoDoLayout()
{
    return proximoCodigo(QStringLiteral("select max(C_CODIGO) from AACHEQUE having count(*) > 0"));
}

}  // namespace kv::reportgen
