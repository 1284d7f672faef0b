/*
 * Decides what the configurator form may do and what it accepts, from values passed in and without
 * keeping state. One part maps the data set state and the user's rights to enabled controls and
 * tabs, another checks a record before it is saved and names the first problem found. The rest
 * tests or adjusts single entries and converts between layout numbers and the lines of the
 * selection lists.
 */
#include "registries/ConfiguratorRules.h"

#include "ui/RegistryStateRules.h"

namespace kv::registries {

namespace {

const char* const kFinanceiro = "Financeiro";
const char* const kVendas = "Vendas";

// The goods layouts offered (15 is not), with their item texts.
struct Leiaute {
    int numero;
    const char* itens;
};
const Leiaute kMercantis[] = {
    {1, "(15 itens)"},
    {2, "(24 itens)"},
    {3, "(10 itens)"},
    {4, "(17 itens)"},
    {5, "(10 itens)"},
    {6, "(19 itens)"},
    {7, "(18 itens)"},
    {8, "(19 -M / 5-S)"},
    {9, "(24 itens)"},
    {10, "(12 itens)"},
    {11, "(17 itens)"},
    {12, "(17 itens)"},
    {13, "(24 itens)"},
    {14, "(12 itens)"},
    {16, "(21 itens)"},
    {17, "(25 itens)"},
    {18, "(25 itens)"},
    {19, "(16 itens)"},
    {20, "(9 produtos / 7 serviços)"},
    {21, "(21 itens)"},
    {22, "(16 itens)"},
    {23, "(16 Produtos/9 Serviços)"},
    {24, "(16 itens)"},
    {25, "(21 itens)"},
    {26, "(18 itens)"},
    {27, "(22 itens)"},
    {28, "(21 itens) / Dupl."},
    {29, "(12 itens) / Dupl."},
    {30, "(12 itens)"},
    {31, "(12 itens)"},
};
const Leiaute kServicos[] = {
    {1, "(24 itens)"},  {2, "(19 itens)"},  {3, "(16 itens)"},  {4, "(25 itens)"},  {5, "(19 itens)"},
    {6, "(19 itens)"},  {7, "(20 itens)"},  {8, "(12 itens)"},  {9, "(13 itens)"},  {10, "(23 itens)"},
    {11, "(12 itens)"}, {12, "(21 itens)"}, {13, "(15 itens)"}, {14, "(08 itens)"}, {15, "(13 itens)"},
    {16, "(24 itens)"}, {17, "(18 itens)"}, {18, "(18 itens)"}, {19, "(21 itens)"},
};

// The line must begin with the number in three digits, because layoutDaLinha reads it back from
// there: layout 8 becomes "008 - Mercantil 08 (19 -M / 5-S)". Taking the array by reference lets
// the compiler deduce its length.
template <std::size_t N> QStringList linhas(const Leiaute (&tabela)[N], const char* nome)
{
    QStringList lista;
    for (const Leiaute& l : tabela)
        lista << QStringLiteral("%1 - %2 %3 %4")
                     .arg(l.numero, 3, 10, QLatin1Char('0'))
                     .arg(QString::fromUtf8(nome))
                     .arg(l.numero, 2, 10, QLatin1Char('0'))
                     .arg(QString::fromUtf8(l.itens));
    return lista;
}

bool naoZero(const QString& codigo)
{
    return codigo != QLatin1String("000.000");
}

}  // namespace

QStringList ConfiguratorRules::abas()
{
    return {QStringLiteral("Financeiro"),       QStringLiteral("Pagar-Receber"),
            QStringLiteral("Compras"),          QStringLiteral("Vendas"),
            QStringLiteral("Produto"),          QString::fromUtf8("Integração Contábil"),
            QString::fromUtf8("Outras Opções"), QString::fromUtf8("Nota Eletrônica")};
}

bool ConfiguratorRules::abaSempreHabilitada(const QString& aba)
{
    return aba == QString::fromUtf8("Outras Opções") || aba == QString::fromUtf8("Nota Eletrônica");
}

// While editing, every tab is enabled and only saving and cancelling are offered in place of
// including, editing and leaving. Otherwise the tabs are locked except those named by
// abaSempreHabilitada.
ConfiguratorRules::Controles ConfiguratorRules::controles(db::DataSet::State estado, bool temLinha,
                                                          const users::Rights& direitos)
{
    const bool editando = ui::RegistryStateRules::editando(estado);
    const bool aberto = estado != db::DataSet::State::Inactive;
    Controles c;
    // A row can be included only when the data set is open and has none yet.
    c.incluir = aberto && !editando && !temLinha && direitos.Incluir;
    c.editar = !editando && direitos.Editar;
    c.gravar = c.cancelar = editando;
    c.sair = !editando;
    c.importar = direitos.Incluir && direitos.Editar;
    for (const QString& aba : abas())
        c.abas.insert(aba, editando || abaSempreHabilitada(aba));
    return c;
}

// Checks run in a fixed order and stop at the first failure, which carries the message, the tab
// and the control concerned. An empty result means the record may be saved.
std::optional<ConfiguratorRules::Falha> ConfiguratorRules::validarGravacao(const Gravacao& g)
{
    if (g.fatoresIcms <= 0)
        return Falha{QString::fromUtf8("Fator do ICMS não Cadastrado"), QStringLiteral("Produto"),
                     QStringLiteral("DBGrid1")};
    // Equal codes are refused unless both are "000.000": two fields with "001.002" fail, two zero
    // codes pass.
    if (g.descontoReceita == g.juroReceita && naoZero(g.juroReceita))
        return Falha{QString::fromUtf8("Desconto e juros receita não podem ser iguais !"),
                     QString::fromUtf8(kFinanceiro), QStringLiteral("CO_JURRECEITA")};
    if (g.juroDespesa == g.descontoDespesa && naoZero(g.juroDespesa))
        return Falha{QString::fromUtf8("Desconto e juros despesas não podem ser iguais !"),
                     QString::fromUtf8(kFinanceiro), QStringLiteral("CO_JURDESPESA")};
    // A list shorter than four entries reads as blank series, so the checks below never index past
    // its end.
    const auto serie = [](const QStringList& lista, int i) {
        return i < lista.size() ? lista.at(i).trimmed() : QString();
    };
    if (serie(g.seriesMercantis, 0).isEmpty())
        return Falha{QStringLiteral("Informe a Serie para Nota Mercantil !"), QString::fromUtf8(kVendas),
                     QStringLiteral("CO_SERIEM1")};
    if (serie(g.seriesServico, 0).isEmpty())
        return Falha{QString::fromUtf8("Informe a Serie para Nota de Serviço !"), QString::fromUtf8(kVendas),
                     QStringLiteral("CO_SERIES1")};
    // One list collects the series of both kinds, so a series used for goods and again for
    // services is a duplicate. Blank ones are skipped and may repeat.
    QStringList vistas;
    for (const QStringList* lista : {&g.seriesMercantis, &g.seriesServico})
        for (int i = 0; i < 4; ++i) {
            const QString s = serie(*lista, i);
            if (s.isEmpty())
                continue;
            if (vistas.contains(s))
                return Falha{QStringLiteral("Serie Duplicada !"), QString::fromUtf8(kVendas),
                             QStringLiteral("CO_SERIEM1")};
            vistas << s;
        }
    return std::nullopt;
}

bool ConfiguratorRules::casasDecimaisValidas(const QString& texto)
{
    bool ok = false;
    int casas = texto.trimmed().toInt(&ok);
    // Blank or non-numeric text counts as 2 and is therefore accepted; "1" and "10" are refused.
    if (!ok)
        casas = 2;
    return casas >= 2 && casas <= 9;
}

bool ConfiguratorRules::limiteLogValido(const QString& texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok && valor >= 100;
}

QDateTime ConfiguratorRules::dataHoraZero()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// Normal emission gets the fixed zero date, a valid value and not a null one; other kinds get the
// moment passed in.
QDateTime ConfiguratorRules::dataContingencia(const QVariant& tipo, const QDateTime& agora)
{
    return emissaoNormal(tipo) ? dataHoraZero() : agora;
}

QVariant ConfiguratorRules::tipoEmissaoAjustado(const QVariant& tipo)
{
    return tipo.isNull() || tipo.toInt() == 0 ? QVariant(1) : tipo;
}

bool ConfiguratorRules::teclaMascaraAceita(const QString& texto, QChar tecla)
{
    if (tecla == QLatin1Char('9'))
        return true;
    return tecla == QLatin1Char('.') && texto.count(QLatin1Char('.')) <= 2;
}

QStringList ConfiguratorRules::linhasLayoutMercantil()
{
    return linhas(kMercantis, "Mercantil");
}

QStringList ConfiguratorRules::linhasLayoutServico()
{
    return linhas(kServicos, "Serviço");
}

// Reverses linhas(): "008 - Mercantil 08 ..." gives "8", without the padding. A line that does not
// start with a number gives an empty string.
QString ConfiguratorRules::layoutDaLinha(const QString& linha)
{
    bool ok = false;
    const int numero = linha.left(3).trimmed().toInt(&ok);
    return ok ? QString::number(numero) : QString();
}

QString ConfiguratorRules::pastaAtualizacoes(const QString& texto)
{
    return texto.endsWith(QLatin1Char('\\')) ? texto : texto + QLatin1Char('\\');
}

}  // namespace kv::registries
