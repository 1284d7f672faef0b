#include "accounting/HistoryTemplates.h"

#include "accounting/IntegrationRecords.h"
#include "common/Formatting.h"

#include <QHash>

#include <array>
#include <iterator>
#include <utility>

namespace kv::accounting {

QString ModeloHistorico(const ModelosHistorico& m, int linha, bool debito, bool credito, LadoHistorico lado)
{
    if (linha < 1 || linha > 5 || (!debito && !credito))
        return {};
    const bool pagar = lado == LadoHistorico::Pagar;
    const auto& linhas = debito ? (pagar ? m.pagarDebito : m.receberDebito) : (pagar ? m.pagarCredito : m.receberCredito);
    return linhas[std::size_t(linha - 1)];
}

QString ValorHistorico(const Decimal& valor, const QLocale& local)
{
    const QString texto = valor.rounded(2).abs().toString(2);
    const int ponto = int(texto.indexOf(QLatin1Char('.')));
    const QString inteiros = texto.left(ponto);
    QString agrupado;
    for (int i = 0; i < inteiros.size(); ++i) {
        if (i > 0 && (inteiros.size() - i) % 3 == 0)
            agrupado += local.groupSeparator();
        agrupado += inteiros.at(i);
    }
    const bool negativo = valor.rounded(2).abs() != valor.rounded(2);
    return (negativo ? QStringLiteral("-") : QString()) + agrupado + local.decimalPoint() + texto.mid(ponto + 1);
}

namespace {

QString htData(const QDate& d)
{
    return d.isValid() ? PadR(DataBarras(d), 10) : QString(10, QLatin1Char(' '));
}

}  // namespace

namespace {

enum Tag { Emissao, Vencimento, Documento, Baixa, Valor, Lancamento, Cheque, Item, Obs1, Obs2, Obs3, Obs4, Portador,
           Contabil, QuantasTags };

const std::array<QLatin1String, QuantasTags> kTags = {
    QLatin1String("<DATAEMIS>"),    QLatin1String("<DATAVENC>"),      QLatin1String("<NDOCUMENTO>"),
    QLatin1String("<DTABAIXA>"),    QLatin1String("<VALORBAIXADO>"),  QLatin1String("<LANCAMENTO>"),
    QLatin1String("<CHEQUE>"),      QLatin1String("<DESCRICAOITEM>"), QLatin1String("<OBSERVACAO1>"),
    QLatin1String("<OBSERVACAO2>"), QLatin1String("<OBSERVACAO3>"),   QLatin1String("<OBSERVACAO4>"),
    QLatin1String("<PORTADOR>"),    QLatin1String("<HISTORICOCONTABIL>"),
};

// What a template holds, worked out once: a run writes the same few
// templates for every line. A template is plain when each of its '<' begins
// a tag and no tag comes twice: while the values put in bring no '<' of
// their own, its tags are then exactly the ones it was written with.
struct FormaModelo {
    bool simples = false;
    quint32 tags = 0;  // bit i: kTags[i] appears
};

FormaModelo formaDoModelo(const QString& modelo)
{
    static thread_local QHash<QString, FormaModelo> conhecidas;
    if (const auto it = conhecidas.constFind(modelo); it != conhecidas.constEnd())
        return *it;
    FormaModelo f;
    f.simples = true;
    for (qsizetype at = modelo.indexOf(QLatin1Char('<')); at >= 0 && f.simples;
         at = modelo.indexOf(QLatin1Char('<'), at + 1)) {
        const QStringView resto = QStringView(modelo).mid(at);
        int achada = -1;
        for (int i = 0; i < QuantasTags; ++i)
            if (resto.startsWith(kTags[std::size_t(i)], Qt::CaseInsensitive)) {
                achada = i;
                break;
            }
        if (achada < 0 || (f.tags & (1u << achada)))
            f.simples = false;
        else
            f.tags |= 1u << achada;
    }
    if (conhecidas.size() >= 256)
        conhecidas.clear();
    conhecidas.insert(modelo, f);
    return f;
}

// Whether a template names one of `tags`, or is not plain (a "<" that
// begins no tag, a tag twice): then any tag may be searched for.
bool algumModeloLe(const ModelosHistorico& m, quint32 tags)
{
    for (const auto* linhas : {&m.pagarDebito, &m.pagarCredito, &m.receberDebito, &m.receberCredito})
        for (const QString& modelo : *linhas) {
            if (!modelo.contains(QLatin1Char('<')))
                continue;
            const FormaModelo f = formaDoModelo(modelo);
            if (!f.simples || (f.tags & tags))
                return true;
        }
    return false;
}

}  // namespace

bool HistoricoLeItem(const ModelosHistorico& m, const DadosHistorico& d)
{
    if (algumModeloLe(m, (1u << Item) | (1u << Contabil)))
        return true;
    // A value of the title's own bringing a '<' may bring a tag with it.
    const QChar menor(QLatin1Char('<'));
    if (d.duplicata.contains(menor) || d.registro.contains(menor) || d.cheque.contains(menor) ||
        d.aviso.contains(menor) || d.portador.contains(menor))
        return true;
    for (const QString& o : d.observacoes)
        if (o.contains(menor))
            return true;
    return false;
}

bool HistoricoLeColunasDoModelo(const ModelosHistorico& m)
{
    return algumModeloLe(m, (1u << Emissao) | (1u << Vencimento) | (1u << Obs1) | (1u << Obs2) | (1u << Obs3) |
                                (1u << Obs4) | (1u << Portador));
}

bool ValoresTrazemTags(const DadosHistorico& d)
{
    const QChar menor(QLatin1Char('<'));
    return d.duplicata.contains(menor) || d.registro.contains(menor) || d.cheque.contains(menor) ||
           d.aviso.contains(menor) || (d.descricaoItem && d.descricaoItem->contains(menor)) ||
           d.historicoContabil.contains(menor);
}

QString MontarHistorico(const QString& modelo, const DadosHistorico& d, const QLocale& local)
{
    const bool pagar = d.lado == LadoHistorico::Pagar;
    // Each tag's value is worked out only when the text holds the tag: most
    // templates name a few of them, many none.
    auto valor = [&](int tag) -> QString {
        switch (tag) {
        case Emissao: return htData(d.emissao);
        case Vencimento: return htData(d.vencimento);
        case Documento: return d.duplicata.trimmed();
        case Baixa: return htData(d.baixa);
        case Valor: return ValorHistorico(d.valorBaixado, local).trimmed();
        case Lancamento: return d.registro.trimmed();
        case Cheque: return (pagar ? d.cheque : d.aviso).trimmed();
        case Item: return d.descricaoItem ? d.descricaoItem->trimmed() : QString(40, QLatin1Char(' '));
        case Obs1: case Obs2: case Obs3: case Obs4: return d.observacoes[std::size_t(tag - Obs1)].trimmed();
        case Portador: return d.portador.trimmed();
        default: return d.historicoContabil.trimmed();
        }
    };
    QString texto = modelo;
    if (texto.contains(QLatin1Char('<'))) {
        // Each tag in turn, its first place in the text as it stands: a
        // value put in may itself hold a tag, which a later tag then finds.
        // A plain template is searched for its own tags only until a value
        // brings a '<'.
        const FormaModelo forma = formaDoModelo(modelo);
        bool buscarTodas = !forma.simples;
        for (int i = 0; i < QuantasTags; ++i) {
            if (!buscarTodas && !(forma.tags & (1u << i)))
                continue;
            const QLatin1String& tag = kTags[std::size_t(i)];
            const qsizetype at = texto.indexOf(tag, 0, Qt::CaseInsensitive);
            if (at < 0)
                continue;
            const QString v = valor(i);
            if (v.contains(QLatin1Char('<')))
                buscarTodas = true;
            texto.replace(at, tag.size(), v);
        }
    }
    if (const qsizetype lf = texto.indexOf(QLatin1Char('\n')); lf >= 0)
        texto.remove(lf, 1);
    if (const qsizetype cr = texto.indexOf(QLatin1Char('\r')); cr >= 0)
        texto.remove(cr, 1);
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    return inicio == 0 ? texto : texto.mid(inicio);
}

std::array<QString, 5> AjustarLinhasHistorico(const std::array<QString, 5>& linhas)
{
    QString texto;
    for (const QString& l : linhas) {
        const QString t = l.trimmed();
        if (t.isEmpty())
            continue;
        texto += t.size() == 40 ? t : t + QLatin1Char(' ');
    }
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    QString resto = texto.mid(inicio);
    std::array<QString, 5> saida;
    std::size_t n = 0;
    while (!resto.trimmed().isEmpty() && n < saida.size()) {
        int corte = 0;
        for (int p = 41; p >= 2; --p)
            if (p > resto.size() || resto.at(p - 1) == QLatin1Char(' ')) {
                corte = p;
                break;
            }
        if (corte > 0) {
            saida[n++] = resto.left(corte - 1).trimmed();
            resto = resto.mid(corte);
        } else {
            saida[n++] = resto.left(40).trimmed();
            resto = resto.mid(40);
        }
    }
    return saida;
}

}  // namespace kv::accounting
