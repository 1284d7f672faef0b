#include "accounting/HistoryTemplates.h"

#include "common/Formatting.h"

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
    return d.isValid() ? PadR(d.toString(QStringLiteral("dd/MM/yyyy")), 10) : QString(10, QLatin1Char(' '));
}

}  // namespace

QString MontarHistorico(const QString& modelo, const DadosHistorico& d, const QLocale& local)
{
    const bool pagar = d.lado == LadoHistorico::Pagar;
    // Each tag's value is worked out only when the text holds the tag: most
    // templates name a few of them, many none.
    enum Tag { Emissao, Vencimento, Documento, Baixa, Valor, Lancamento, Cheque, Item, Obs1, Obs2, Obs3, Obs4,
               Portador, Contabil };
    static const QLatin1String tags[] = {
        QLatin1String("<DATAEMIS>"),    QLatin1String("<DATAVENC>"),     QLatin1String("<NDOCUMENTO>"),
        QLatin1String("<DTABAIXA>"),    QLatin1String("<VALORBAIXADO>"), QLatin1String("<LANCAMENTO>"),
        QLatin1String("<CHEQUE>"),      QLatin1String("<DESCRICAOITEM>"), QLatin1String("<OBSERVACAO1>"),
        QLatin1String("<OBSERVACAO2>"), QLatin1String("<OBSERVACAO3>"), QLatin1String("<OBSERVACAO4>"),
        QLatin1String("<PORTADOR>"),    QLatin1String("<HISTORICOCONTABIL>"),
    };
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
    if (texto.contains(QLatin1Char('<')))
        for (int i = 0; i < int(std::size(tags)); ++i) {
            const qsizetype at = texto.indexOf(tags[i], 0, Qt::CaseInsensitive);
            if (at >= 0)
                texto.replace(at, tags[i].size(), valor(i));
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
