/*
 * Picks the table, key, caption and grid number of each level of a grouped search, and builds the
 * search's select as text lines with bound parameters. kBancos selects accounts and their
 * movements; any other tipoGrupo falls to product groups and products. search first gathers its
 * optional conditions in a list and joins them at the end, so none has to know whether another
 * came before it. Only values are bound; table and column names enter the text unchanged.
 */
#include "ui/GroupedSearchRules.h"

namespace kv::ui {

GroupedLevel GroupedSearchRules::grupos(int tipoGrupo)
{
    if (tipoGrupo == kBancos)
        return {QStringLiteral("Vw_Contas"), QStringLiteral("Ct_Codigo"), QStringLiteral("Conta Corrente"),
                40};
    return {QStringLiteral("GrupoProduto"), QStringLiteral("GR_Registro"),
            QStringLiteral("Grupo de Produtos"), 14};
}

GroupedLevel GroupedSearchRules::itens(int tipoGrupo, bool todos)
{
    if (tipoGrupo == kBancos)
        return {QStringLiteral("Vw_BancoMov"), QStringLiteral("MB_Registro"),
                todos ? QString::fromUtf8("Movimento Bancário") : QStringLiteral("Movimento Bancario"), 46};
    return {QStringLiteral("Produtos"), QStringLiteral("PR_Registro"), QStringLiteral("Produtos"), 6};
}

QString GroupedSearchRules::campoGrupo(int tipoGrupo)
{
    // For accounts this is ct_registro, not the Ct_Codigo that grupos gives as the level's record
    // field, so the two are not interchangeable.
    return tipoGrupo == kBancos ? QStringLiteral("ct_registro") : QStringLiteral("gr_registro");
}

QString GroupedSearchRules::descricaoGrupo(int tipoGrupo)
{
    return tipoGrupo == kBancos ? QStringLiteral("ct_conta") : QStringLiteral("gr_descricao");
}

SearchStatement GroupedSearchRules::search(const Input& in)
{
    SearchStatement st;
    st.lines << QStringLiteral("Select");
    if (in.listaCampos.isEmpty())
        st.lines << QStringLiteral("*");
    for (int k = 0; k < in.listaCampos.size(); ++k) {
        if (k > 0)
            st.lines << QStringLiteral(",");
        st.lines << in.listaCampos.at(k);
    }
    st.lines << QStringLiteral(" from ") + in.tabela.trimmed();
    QStringList c;
    if (!in.empresa.isEmpty()) {
        c << QStringLiteral("CecodEmp = :Data1");
        st.params.insert(QStringLiteral("Data1"), in.empresa);
    }
    // The second filter is nested in the first: without campoFiltro, campoFiltro2 is ignored.
    if (!in.campoFiltro.trimmed().isEmpty()) {
        c << in.campoFiltro + QStringLiteral(" = :Data21");
        st.params.insert(QStringLiteral("Data21"), in.valorFiltro);
        if (!in.campoFiltro2.trimmed().isEmpty()) {
            c << in.campoFiltro2 + QStringLiteral(" = :Data31");
            st.params.insert(QStringLiteral("Data31"), in.valorFiltro2);
        }
    }
    // mostrarTodos drops only the condition from the search box; company, filters and chosen group
    // still narrow the result.
    if (!in.mostrarTodos) {
        const QString t = in.typedText.trimmed();
        if (!t.isEmpty()) {
            // Only the column is upper-cased; the text is bound in the case it arrives in. " ANA "
            // becomes "%ANA%" with contains and "ANA%" without.
            if (in.columnIsText) {
                c << QStringLiteral("upper(%1) like :Data41").arg(in.column);
                st.params.insert(QStringLiteral("Data41"), in.contains
                                                               ? QLatin1Char('%') + t + QLatin1Char('%')
                                                               : t + QLatin1Char('%'));
            } else {
                // contains has no effect on a column that is not text: 12 is bound as "12%".
                c << in.column + QStringLiteral(" Like :Data41");
                st.params.insert(QStringLiteral("Data41"), t + QLatin1Char('%'));
            }
        } else if (in.byEnter && !in.campoRegistro.trimmed().isEmpty()) {
            // Enter on an empty box asks for key 0 instead of leaving the search open. Data41 can
            // be reused because only one of these branches runs.
            c << in.campoRegistro + QStringLiteral(" = :Data41");
            st.params.insert(QStringLiteral("Data41"), 0);
        }
    }
    // Applies to the item level only; 0 and the default -1 both mean that no group was chosen.
    if (!in.agrupado && in.grupoEscolhido > 0) {
        c << campoGrupo(in.tipoGrupo) + QStringLiteral(" = :Grupo");
        st.params.insert(QStringLiteral("Grupo"), in.grupoEscolhido);
    }
    // The first condition present gets "where" and the rest "and", so with no conditions the
    // statement has no where clause.
    for (int k = 0; k < c.size(); ++k)
        st.lines << (k == 0 ? QStringLiteral("where ") : QStringLiteral("and ")) + c.at(k);
    if (!in.column.trimmed().isEmpty())
        st.lines << QStringLiteral("Order by ") + in.column +
                        (in.descending ? QStringLiteral(" desc") : QString());
    return st;
}

}  // namespace kv::ui
