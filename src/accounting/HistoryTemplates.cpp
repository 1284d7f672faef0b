#include "accounting/HistoryTemplates.h"

#include "common/Formatting.h"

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
    const std::pair<const char*, QString> tags[] = {
        {"<DATAEMIS>", htData(d.emissao)},
        {"<DATAVENC>", htData(d.vencimento)},
        {"<NDOCUMENTO>", d.duplicata.trimmed()},
        {"<DTABAIXA>", htData(d.baixa)},
        {"<VALORBAIXADO>", ValorHistorico(d.valorBaixado, local).trimmed()},
        {"<LANCAMENTO>", d.registro.trimmed()},
        {"<CHEQUE>", (pagar ? d.cheque : d.aviso).trimmed()},
        {"<DESCRICAOITEM>", d.descricaoItem ? d.descricaoItem->trimmed() : QString(40, QLatin1Char(' '))},
        {"<OBSERVACAO1>", d.observacoes[0].trimmed()},
        {"<OBSERVACAO2>", d.observacoes[1].trimmed()},
        {"<OBSERVACAO3>", d.observacoes[2].trimmed()},
        {"<OBSERVACAO4>", d.observacoes[3].trimmed()},
        {"<PORTADOR>", d.portador.trimmed()},
        {"<HISTORICOCONTABIL>", d.historicoContabil.trimmed()},
    };
    QString texto = modelo;
    for (const auto& [tag, valor] : tags) {
        const QString t = QString::fromLatin1(tag);
        const qsizetype at = texto.indexOf(t, 0, Qt::CaseInsensitive);
        if (at >= 0)
            texto.replace(at, t.size(), valor);
    }
    if (const qsizetype lf = texto.indexOf(QLatin1Char('\n')); lf >= 0)
        texto.remove(lf, 1);
    if (const qsizetype cr = texto.indexOf(QLatin1Char('\r')); cr >= 0)
        texto.remove(cr, 1);
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    return texto.mid(inicio);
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
