/*
 * Runs a template's data source and returns its column names and rows ready to print. The SELECT
 * text comes from the catalogue, then a WHERE joining the filters' clause to the company
 * conditions, then the source's ORDER BY, each on its own line. A print and the viewer's sample
 * assemble it the same way, but only the print takes filters and writes to the source. The module
 * reference is kept, not owned, so it must outlive this object.
 */
#include "reportgen/ExecucaoDoModelo.h"

#include "db/ReadOnlyQuery.h"
#include "db/Statement.h"
#include "reportgen/EscopoDasEmpresas.h"
#include "reportgen/FonteDeDados.h"
#include "reportgen/TDaMoEtiqueta.h"

#include <QSqlQuery>

#include <algorithm>

namespace kv::reportgen {

namespace {

// Each table of the source kept to the user's companies. The joined ones let
// a left join's missing row through; the tables of the FROM list (all of
// them when the source has no join, else the first join's first table) are
// kept strictly.
QStringList condicoesDasEmpresas(const DicionarioDaFonte& d)
{
    // An empty list means no restriction, which is what a user with access to all companies gets.
    const EscopoDasEmpresas escopo;
    QStringList condicoes;
    if (escopo.todas())
        return condicoes;
    QString principal;
    // The main table is the smallest tabela1 in string order, whatever order the joins come in:
    // first tables "PEDIDO" and "CLIENTE" give "CLIENTE". Without joins it stays empty, and the
    // loop below then treats each table strictly.
    if (!d.juncoes.isEmpty()) {
        principal = d.juncoes.first().tabela1;
        for (const JuncaoDaFonte& j : d.juncoes)
            principal = std::min(principal, j.tabela1);
    }
    for (const QString& t : d.tabelas)
        condicoes << (principal.isEmpty() || t == principal ? escopo.condicao(t, t) : escopo.condicaoDaJuncao(t, t));
    return condicoes;
}

}  // namespace

ExecucaoDoModelo::ExecucaoDoModelo(TDaMoEtiqueta& modulo) : modulo_(modulo) {}

QList<EntradaDoFiltro> ExecucaoDoModelo::entradas(int fonteId)
{
    QList<EntradaDoFiltro> lista;
    for (const FiltroDaFonte& f : modulo_.filtros(fonteId)) {
        QSqlQuery q = modulo_.ler(QStringLiteral("select DATATYPE from RB_FIELD where FONTE_ID = :F and "
                                                 "FIELD_NAME = :C and TABLE_NAME = :T"),
                                  {{"F", fonteId}, {"C", f.campo}, {"T", f.tabela}});
        EntradaDoFiltro e;
        e.tabela = f.tabela;
        e.campo = f.campo;
        // A field with no RB_FIELD row keeps tipo empty but is still listed, so the result has one
        // entry per filter.
        if (db::nextRow(q))
            e.tipo = tipoDoFiltro(q.value(0).toString());
        const QString descricao = modulo_.descricaoDoCampo(f.tabela, f.campo).trimmed();
        e.rotulo = (descricao.isEmpty() ? f.campo : descricao) + QLatin1Char(':');
        lista << e;
    }
    return lista;
}

LinhasDoModelo ExecucaoDoModelo::linhas(const ModeloDeRelatorio& m, const QList<FiltroPreenchido>& filtros,
                                        int pular)
{
    if (!m.fonteId)
        throw RecusaDaFonte(QStringLiteral("Dados insuficientes para impressão."));
    const CondicaoDoRelatorio condicao = montarCondicao(filtros);
    CatalogoDeModelos catalogo(modulo_);
    const QString consulta = catalogo.consultaDoModelo(m);
    const ClausulasDaFonte c = modulo_.clausulasVerificadas(*m.fonteId);
    // Stored after the steps above, so an exception from any of them leaves the old condition in
    // place. The company conditions are added later and never stored, as they depend on the user.
    modulo_.gravarCondicao(*m.fonteId, condicao.registro);
    QString sql = consulta;
    const QString onde = juntarAoWhere(condicao.clausula, condicoesDasEmpresas(modulo_.dicionario(*m.fonteId)));
    if (!onde.isEmpty())
        sql += QStringLiteral("\r\n") + onde;
    if (!c.ordenacao.isEmpty())
        sql += QStringLiteral("\r\n") + c.ordenacao;
    // Only the filters' values are bound, so the company conditions must be complete SQL without
    // placeholders of their own.
    db::ReadOnlyQuery q(sql, condicao.parametros, modulo_.connectionName());
    q.open();
    LinhasDoModelo relatorio;
    // Names come from the open query rather than from a row, so an empty result still has its
    // columns.
    for (int i = 0; i < q.fieldCount(); ++i)
        relatorio.colunas << q.fieldName(i);
    while (q.next())
        relatorio.linhas << q.row();
    return linhasParaImprimir(m, relatorio, pular);
}

LinhasDoModelo ExecucaoDoModelo::linhasDaFonte(const ModeloDeRelatorio& m)
{
    LinhasDoModelo relatorio;
    // Here a missing source is not refused as in linhas: the caller gets the invoice label's
    // columns and no rows.
    if (!m.fonteId) {
        relatorio.colunas = CatalogoDeModelos::camposDaEtiquetaDeNota();
        return relatorio;
    }
    QString sql = CatalogoDeModelos(modulo_).consultaDoModelo(m);
    const ClausulasDaFonte c = modulo_.clausulasVerificadas(*m.fonteId);
    const QString onde = juntarAoWhere({}, condicoesDasEmpresas(modulo_.dicionario(*m.fonteId)));
    if (!onde.isEmpty())
        sql += QStringLiteral("\r\n") + onde;
    if (!c.ordenacao.isEmpty())
        sql += QStringLiteral("\r\n") + c.ordenacao;
    db::ReadOnlyQuery q(sql, {}, modulo_.connectionName());
    q.open();
    for (int i = 0; i < q.fieldCount(); ++i)
        relatorio.colunas << q.fieldName(i);
    while (q.next())
        relatorio.linhas << q.row();
    return linhasParaImprimir(m, relatorio, 0);
}

}  // namespace kv::reportgen
