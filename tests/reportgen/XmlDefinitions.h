/*
 * Builds the XML text of report definitions from a few editable pieces. A test changes the fields
 * of DefinicaoXml, fills its component list with the strings returned by the helper functions, and
 * calls texto() to join everything. Components carry the mark @@ in place of a number until then,
 * so their position in the list decides it. Values go into the XML as given, without escaping, so
 * a test must pass text that is already valid inside an attribute.
 */
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace kv::test {

// XML report definitions written as the designer writes them, for the
// engine's tests: a page set-up, optional bands and grid, components and a
// data part.
struct DefinicaoXml {
    // Page set-up attributes by name. A test overrides one by assigning to its key, and a new key
    // simply becomes another attribute. QMap keeps keys sorted, so the attributes come out in key
    // order, not in the order written here.
    QMap<QString, QString> configuracao{
        {"NomRel", "ETIQUETAS"}, {"TipImp", "0"},     {"UnPadrao", "3"},      {"Comp", "False"},
        {"Papel", "9"},          {"Largura", "80"},   {"Altura", "66"},       {"Esquerda", "0"},
        {"Direita", "0"},        {"Superior", "0"},   {"Inferior", "0"},      {"TotCompMaster", "0"},
        {"TotSec", "0"},         {"Banco", "KVM"},    {"Servidor", "LOCAL"},  {"LocRel", "C:\\REL"}};
    QString bandas;  // Cabecalho, Rodape, Detalhe, Coluna, Linha elements
    // Elements in the order they are to be numbered, each still holding its @@ mark.
    QStringList componentes;
    QString mestre = QStringLiteral(
        "<Mestre NomTab=\"CLIENTES\" DescTab=\"Clientes\" Distinct=\"False\"><Campos Total=\"4\">"
        "<Campo001 NomCamp=\"CFCODIGO\" DescCamp=\"Codigo\"/><Campo002 NomCamp=\"CL_RAZAO\" DescCamp=\"Razao\"/>"
        "<Campo003 NomCamp=\"CL_LIMITECREDITO\" DescCamp=\"Limite\"/><Campo004 NomCamp=\"CL_DATACAD\" "
        "DescCamp=\"Cadastro\"/></Campos><Complementares Total=\"0\"/></Mestre>");
    // Placed straight after the master element and before the layout; left empty, it adds nothing.
    QString secundarias;

    QString texto() const
    {
        QString conf;
        for (auto it = configuracao.cbegin(); it != configuracao.cend(); ++it)
            conf += QStringLiteral(" %1=\"%2\"").arg(it.key(), it.value());
        QString comps;
        // The first component becomes Componente0001 and the twelfth Componente0012. Every @@ in
        // the string is replaced, so a component's text must not contain that pair itself. The
        // copy is needed because replace() changes the string in place and this method is const.
        for (int i = 0; i < componentes.size(); ++i)
            comps += QString(componentes[i]).replace(QStringLiteral("@@"), QString::number(i + 1).rightJustified(4, QLatin1Char('0')));
        // Total is taken from the list, so it cannot disagree with the components written. The
        // arg() call binds to its own literal alone, which leaves percent signs in the joined
        // pieces untouched.
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Tabulador Tipo=\"Layout\">") + mestre +
               secundarias + QStringLiteral("<Layout><Configuracao") + conf + QStringLiteral(">") + bandas +
               QStringLiteral("<Componentes Total=\"%1\">").arg(componentes.size()) + comps +
               QStringLiteral("</Componentes></Configuracao></Layout></Tabulador>");
    }
};

// A component element (its number filled in by DefinicaoXml::texto()).
inline QString rotuloXml(const QString& nome, const QString& texto, int superior, int esquerda, int tamanho,
                         const QString& local, bool comp = false)
{
    return QStringLiteral("<Componente@@ TipComp=\"Rotulo\" Texto=\"") + texto + QStringLiteral("\" Nome=\"") + nome +
           QStringLiteral("\" Tamanho=\"") + QString::number(tamanho) + QStringLiteral("\" Superior=\"") +
           QString::number(superior) + QStringLiteral("\" Esquerda=\"") + QString::number(esquerda) +
           QStringLiteral("\" Comp=\"") + (comp ? QStringLiteral("True") : QStringLiteral("False")) +
           QStringLiteral("\" Local=\"") + local + QStringLiteral("\" ShowLay=\"\" Alinhamento=\"0\"/>");
}

// A component bound to a table column. The table named here should be one the data part declares,
// as the label tests do by passing "M" with the master's own table. Line and column come in that
// order, before the width.
inline QString campoXml(const QString& nome, const QString& campo, const QString& tipTab, const QString& nomTab,
                        int superior, int esquerda, int tamanho, const QString& local,
                        const QString& formato = {}, int alinhamento = 0)
{
    return QStringLiteral("<Componente@@ TipComp=\"DBRotulo\" IDTab=\"0\" IDCamp=\"0\" Formato=\"") + formato +
           QStringLiteral("\" NomCamp=\"") + campo + QStringLiteral("\" TipTab=\"") + tipTab +
           QStringLiteral("\" NomTab=\"") + nomTab + QStringLiteral("\" Nome=\"") + nome +
           QStringLiteral("\" Tamanho=\"%1\" Superior=\"%2\" Esquerda=\"%3\" Comp=\"False\" Local=\"")
               .arg(tamanho)
               .arg(superior)
               .arg(esquerda) +
           local + QStringLiteral("\" ShowLay=\"\" Alinhamento=\"%1\"/>").arg(alinhamento);
}

// A conditional component that carries an operator, a value to compare with and one result for
// each outcome. Table, line, column and band are fixed, so it fits the default CLIENTES master,
// and two of them in one definition share the same position.
inline QString condicionalXml(const QString& nome, const QString& campo, const QString& sinal, const QString& comp,
                              const QString& verdadeiro, const QString& falso, int tamanho)
{
    return QStringLiteral("<Componente@@ TipComp=\"DBIF\" Sinal=\"") + sinal + QStringLiteral("\" ValComp=\"") + comp +
           QStringLiteral("\" ValRetTrue=\"") + verdadeiro + QStringLiteral("\" ValRetFalse=\"") + falso +
           QStringLiteral("\" IDTab=\"0\" IDCamp=\"0\" Formato=\"\" NomCamp=\"") + campo +
           QStringLiteral("\" TipTab=\"M\" NomTab=\"CLIENTES\" Nome=\"") + nome +
           QStringLiteral("\" Tamanho=\"%1\" Superior=\"1\" Esquerda=\"1\" Comp=\"False\" Local=\"CORPO\" ShowLay=\"\" "
                          "Alinhamento=\"0\"/>")
               .arg(tamanho);
}

}  // namespace kv::test
