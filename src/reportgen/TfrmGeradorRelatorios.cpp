#include "reportgen/TfrmGeradorRelatorios.h"

#include "common/Formatting.h"
#include "reportgen/ReportSql.h"
#include "ui/NumberMask.h"

#include <QMap>
#include <QSqlQuery>

#include <algorithm>

namespace kv::reportgen {

namespace {

const QString kFimDoFormulario = QStringLiteral("Fim do Formulário");

QString cortar(const QString& texto, int tamanho)
{
    return tamanho > 0 ? texto.left(tamanho) : texto;
}

// Writes `texto` into `linha` from column `coluna` (from 1), over what is there.
void colocar(QString& linha, int coluna, const QString& texto)
{
    const int inicio = std::max(coluna, 1) - 1;
    if (linha.size() < inicio + texto.size())
        linha = linha.leftJustified(inicio + int(texto.size()), QLatin1Char(' '));
    linha.replace(inicio, texto.size(), texto);
}

}  // namespace

QList<TfrmGeradorRelatorios::Campo> TfrmGeradorRelatorios::camposDoLayout(int layout)
{
    QSqlQuery q =
        consultar(QStringLiteral("select CF_LINHA, CF_COLUNA, CF_TAMANHO, CF_TITULO from AACHEQUEFIELD "
                                 "where C_REGISTRO = :LAYOUT order by CF_LINHA, CF_COLUNA, CF_REGISTRO"),
                  {{QStringLiteral("LAYOUT"), layout}});
    QList<Campo> campos;
    while (q.next())
        campos.append(
            {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toString().trimmed()});
    return campos;
}

QString TfrmGeradorRelatorios::valorDoCheque(const Decimal& valor, int tamanho)
{
    const QString v = ui::formatNumber(valor, QStringLiteral("#,##0.00"));
    return tamanho > v.size() ? v.rightJustified(tamanho, QLatin1Char('*')) : v;
}

QStringList TfrmGeradorRelatorios::extensoDoCheque(const Decimal& valor, int largura1, int largura2)
{
    const QStringList palavras = ValorPorExtenso(valor).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList linhas{QString(), QString()};
    int atual = 0;
    for (const QString& p : palavras) {
        const int largura = atual == 0 ? largura1 : largura2;
        const QString com = linhas[atual].isEmpty() ? p : linhas[atual] + QLatin1Char(' ') + p;
        if (largura > 0 && com.size() > largura && atual == 0) {
            atual = 1;
            linhas[1] = p;
            continue;
        }
        linhas[atual] = com;
    }
    // The rest of each line is closed with asterisks, so nothing can be written in.
    const auto fechar = [](const QString& l, int largura) {
        if (largura <= 0)
            return l;
        const QString aberta = l.isEmpty() ? l : l + QLatin1Char(' ');
        return aberta.size() >= largura ? l.left(largura) : aberta.leftJustified(largura, QLatin1Char('*'));
    };
    return {fechar(linhas[0], largura1), fechar(linhas[1], largura2)};
}

QStringList TfrmGeradorRelatorios::linhasDoCheque(const QList<Campo>& campos, const ui::TCheque& cheque,
                                                  const QString& condicao, bool avulso, bool verso)
{
    int largura1 = 0, largura2 = 0;
    for (const Campo& c : campos) {
        if (c.titulo.compare(QLatin1String("EXTENSO1"), Qt::CaseInsensitive) == 0)
            largura1 = c.tamanho;
        else if (c.titulo.compare(QLatin1String("EXTENSO2"), Qt::CaseInsensitive) == 0)
            largura2 = c.tamanho;
    }
    const QStringList extenso = extensoDoCheque(cheque.Valor, largura1, largura2);
    const QDate dia = cheque.Data.date();
    const QString data = PadR(condicao, 22).left(22) + StrZero(dia.day(), 2) + QStringLiteral(" de ") +
                         NomeDoMes(dia.month()) + QStringLiteral(" de ") + StrZero(dia.year(), 4);

    QMap<int, QString> linhas;
    int ultima = 0;
    int fim = 0;
    for (const Campo& c : campos) {
        const QString t = c.titulo.toUpper();
        QString texto;
        if (c.titulo == kFimDoFormulario || t == kFimDoFormulario.toUpper()) {
            fim = std::max(fim, c.linha);
            continue;
        }
        if (t == QLatin1String("VALOR"))
            texto = valorDoCheque(cheque.Valor, c.tamanho);
        else if (t == QLatin1String("EXTENSO1"))
            texto = extenso.at(0);
        else if (t == QLatin1String("EXTENSO2"))
            texto = extenso.at(1);
        else if (t == QLatin1String("FAVORECIDO"))
            texto = cortar(cheque.Favorecido.trimmed(), c.tamanho);
        else if (t == QLatin1String("DATA"))
            texto = cortar(data, c.tamanho);
        else
            continue;
        colocar(linhas[c.linha], c.coluna, texto);
        ultima = std::max(ultima, c.linha);
    }
    // A continuous form runs to its end so the next cheque starts at its top;
    // a loose one ends at its last item.
    const int total = avulso ? ultima : std::max(ultima, fim);
    QStringList saida;
    for (int i = 1; i <= total; ++i)
        saida << linhas.value(i);
    if (verso)
        saida << cheque.VersoCheque1 << cheque.VersoCheque2 << cheque.VersoCheque3 << cheque.VersoCheque4
              << cheque.VersoCheque5 << cheque.VersoCheque6;
    return saida;
}

bool TfrmGeradorRelatorios::Executar(const QString& Condicao, const QString& /*Opcao*/,
                                     const QString& ImprimirVerso)
{
    if (!Imprime1.Cheque.Cheque || Imprime1.Cheque.PegadoBanco)
        return false;
    const QList<Campo> campos = camposDoLayout(Imprime1.Cheque.LayOut);
    if (campos.isEmpty())
        return false;
    const QStringList linhas = linhasDoCheque(campos, Imprime1.Cheque, Condicao, ChequeAvulso,
                                              ImprimirVerso.trimmed().toUpper() == QLatin1String("S"));
    Imprime1.Linhas = ui::TImprime::SemLimiteDeLinhas;
    Imprime1.ImprimeCabecalho = false;
    try {
        Imprime1.IniciarImpressao();
        for (const QString& l : linhas)
            Imprime1.ImprimirLinha(l);
        Imprime1.FinalizarImpressao();
    } catch (const ui::ImpressaoError&) {
        return false;
    }
    return true;
}

}  // namespace kv::reportgen
