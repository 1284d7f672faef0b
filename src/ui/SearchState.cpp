/*
 * Saves and restores what the user last set in a search form, as text entries of an INI file. Keys
 * join the table name to a fixed suffix, and the bare table name holds the search column. The
 * visibility flags in SearchStateValues steer both directions, so a hidden panel's entries are
 * mostly left alone. Numbers and flags travel as text and fall back to a default when they cannot
 * be read.
 */
#include "ui/SearchState.h"

#include "platform/AppPaths.h"
#include "platform/IniFile.h"

#include <exception>

namespace kv::ui {

namespace {

IniFile ini()
{
    return IniFile(iniFilePath(QString::fromLatin1(SearchState::kFileName)));
}

const QString section()
{
    return QString::fromLatin1(SearchState::kSection);
}

// The whole trimmed text must be a number that fits an int: " 12 " gives 12, while "12a", an empty
// text or an overflow gives the fallback.
int numberOr(const QString& text, int fallback)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : fallback;
}

// Same parsing as numberOr, but keeps "no number" apart from 0, which is a value of its own.
std::optional<int> optionalNumber(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// A write that fails is ignored, as the profile routines answer false.
void put(const QString& key, const QString& value)
{
    // Each entry is written under its own try, so one failure does not stop the entries after it.
    try {
        ini().writeString(section(), key, value);
    } catch (const std::exception&) {
    }
}

}  // namespace

SearchState::SearchState(QString tabela) : tabela_(std::move(tabela)) {}

QString SearchState::productKey(SearchStateValues::Product product)
{
    switch (product) {
    case SearchStateValues::Product::Type:
        return QStringLiteral("TIPOPRODUTO");
    case SearchStateValues::Product::Division:
        return QStringLiteral("DIVISAOPRODUTO");
    // Group and None both end here; read() and write() check for None before they ask for a key.
    default:
        return QStringLiteral("GRUPOPRODUTO");
    }
}

QString SearchState::readColumn() const
{
    try {
        return ini().readString(section(), tabela_, QString());
    } catch (const std::exception&) {
        return {};
    }
}

SearchStateValues SearchState::read(const SearchStateValues& visible) const
{
    // Starting from a copy carries over the flags and the values of the panels that are not read
    // below.
    SearchStateValues v = visible;
    IniFile file = ini();
    const QString s = section();
    // A key that cannot be read gives its default, so the remaining keys are still read.
    const auto get = [&](const QString& key, const QString& def = QString()) {
        try {
            return file.readString(s, tabela_ + key, def);
        } catch (const std::exception&) {
            return def;
        }
    };
    v.column = readColumn();
    v.text = get(QStringLiteral("TEXT")).trimmed();
    v.suffix = get(QStringLiteral("XX")).trimmed();
    if (v.suffixPanel) {
        v.operacao = optionalNumber(get(QStringLiteral("OPERACAO")));
        const QString nf = get(QStringLiteral("STATUSNF"));
        // Each digit present is one ticked box: "13" sets impressas and romaneio and leaves
        // canceladas off.
        v.impressas = nf.contains(QLatin1Char('1'));
        v.canceladas = nf.contains(QLatin1Char('2'));
        v.romaneio = nf.contains(QLatin1Char('3'));
        v.agente = optionalNumber(get(QStringLiteral("AGENTE")));
    }
    // Only "1" means contains; a missing entry therefore gives false.
    v.contains = get(QStringLiteral("TYPE")).trimmed() == QLatin1String("1");
    v.situacao = numberOr(get(QStringLiteral("STATUS"), QStringLiteral("0")), 0);
    v.comboStatus = numberOr(get(QStringLiteral("COMBOSTATUS"), QStringLiteral("0")), 0);
    if (v.product != SearchStateValues::Product::None)
        v.productText = get(productKey(v.product));
    if (v.companyPanel)
        v.empresa = get(QStringLiteral("cmbEmpresas"));
    if (v.invoicePanel) {
        v.mes = numberOr(get(QStringLiteral("cbMesNotaFiscal"), QStringLiteral("0")), 0);
        v.ano = numberOr(get(QStringLiteral("cbAnoNotaFiscal"), QStringLiteral("0")), 0);
    }
    return v;
}

void SearchState::write(const SearchStateValues& v) const
{
    const QString t = tabela_;
    put(t + QStringLiteral("XX"), v.suffix);
    put(t + QStringLiteral("TEXT"), v.text);
    if (v.suffixPanel) {
        // An unset value is written as empty text, which optionalNumber reads back as unset.
        // Skipping the write would let an older number return.
        put(t + QStringLiteral("OPERACAO"), v.operacao ? QString::number(*v.operacao) : QString());
        QString nf;
        if (v.impressas)
            nf += QLatin1Char('1');
        if (v.canceladas)
            nf += QLatin1Char('2');
        if (v.romaneio)
            nf += QLatin1Char('3');
        put(t + QStringLiteral("STATUSNF"), nf);
        put(t + QStringLiteral("AGENTE"), v.agente ? QString::number(*v.agente) : QString());
    }
    // The bare table name is the key here, matching readColumn().
    put(t, v.column);
    put(t + QStringLiteral("TYPE"), v.contains ? QStringLiteral("1") : QStringLiteral("0"));
    // Saved only while the group is visible, so a search without it keeps the earlier choice; the
    // status box below is saved regardless.
    if (v.situacaoVisible)
        put(t + QStringLiteral("STATUS"), QString::number(v.situacao));
    put(t + QStringLiteral("COMBOSTATUS"), QString::number(v.comboStatus));
    // A blank product text is not written, so the last one chosen stays in the file.
    if (v.product != SearchStateValues::Product::None && !v.productText.trimmed().isEmpty())
        put(t + productKey(v.product), v.productText);
    if (v.companyPanel)
        put(t + QStringLiteral("cmbEmpresas"), v.empresa);
    if (v.invoicePanel) {
        put(t + QStringLiteral("cbMesNotaFiscal"), QString::number(v.mes));
        put(t + QStringLiteral("cbAnoNotaFiscal"), QString::number(v.ano));
    }
}

}  // namespace kv::ui
