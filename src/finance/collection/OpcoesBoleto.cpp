#include "finance/collection/OpcoesBoleto.h"

#include "common/IniRoutines.h"

#include <QFileInfo>
#include <QLocale>

namespace kv::finance_collection {

namespace {

QString ler(const char* chave, const QString& padrao = {})
{
    return LerIni(QString::fromLatin1(OpcoesBoletoIni::kSecao), QString::fromLatin1(chave), padrao,
                  OpcoesBoletoIni::kArquivo);
}

void gravar(const char* chave, const QString& valor)
{
    GravarIni(QString::fromLatin1(OpcoesBoletoIni::kSecao), QString::fromLatin1(chave), valor,
              OpcoesBoletoIni::kArquivo);
}

QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

namespace OpcoesBoletoIni {

void Carregar(OpcoesBoleto& o)
{
    QStringList linhas;
    for (int i = 1; i <= 6; ++i) {
        const QString linha = ler(QStringLiteral("mmInstrucoes%1").arg(i).toLatin1().constData());
        if (!linha.trimmed().isEmpty())
            linhas << linha;
    }
    o.Mensagem = linhas.join(QLatin1Char('\n'));
    o.LocalPagamento = ler("edtLocalPagamento");
    o.TextoDemonstrativo = ler("edtTextoDemonstrativo");
    o.Multa = ler("edtMulta");
    o.Mora = ler("edtMora");
    o.Protesto = ler("edtProtesto");
    o.Instrucao1 = ler("cbInstrucao1", QStringLiteral("0")).toInt();
    o.Instrucao2 = ler("cbInstrucao2", QStringLiteral("0")).toInt();
    o.Vias = qBound(1, ler("SpEdVias", QStringLiteral("1")).toInt(), 99);
    o.Margem = QString(ler("edtMargem", QStringLiteral("10"))).replace(u',', u'.').toDouble();
    o.ImprimeItens = ler("edtImprimeItens", QStringLiteral("N")) == QLatin1String("S");
    o.GeraRegistro = ler("chkMsg", QStringLiteral("N")) == QLatin1String("S");
    o.ClienteEmite = ler("cbEmissao", QStringLiteral("N")) == QLatin1String("S");
}

void Gravar(const OpcoesBoleto& o)
{
    const QStringList linhas = o.Mensagem.split(QLatin1Char('\n'));
    for (int i = 1; i <= 6; ++i)
        gravar(QStringLiteral("mmInstrucoes%1").arg(i).toLatin1().constData(),
               o.Mensagem.isEmpty() ? QString() : linhas.value(i - 1));
    gravar("edtLocalPagamento", o.LocalPagamento);
    // One value: an INI line keeps the demonstrative text's first line.
    gravar("edtTextoDemonstrativo", o.TextoDemonstrativo);
    gravar("edtMulta", o.Multa);
    gravar("edtMora", o.Mora);
    gravar("edtProtesto", o.Protesto);
    gravar("cbInstrucao1", QString::number(o.Instrucao1));
    gravar("cbInstrucao2", QString::number(o.Instrucao2));
    gravar("edtImprimeItens", sn(o.ImprimeItens));
    gravar("chkMsg", sn(o.GeraRegistro));
    gravar("cbEmissao", sn(o.ClienteEmite));
    gravar("SpEdVias", QString::number(o.Vias));
    gravar("edtMargem", QLocale(QLocale::Portuguese, QLocale::Brazil).toString(o.Margem, 'f', 2));
    gravar("edtArquivo", o.Arquivo);
}

QString PastaArquivo()
{
    const QString arquivo = ler("edtArquivo");
    return arquivo.isEmpty() ? QString() : QFileInfo(arquivo).path();
}

}  // namespace OpcoesBoletoIni

QStringList InstrucoesBanco(const QString& codigoBanco)
{
    const int banco = codigoBanco.toInt();
    if (banco == 409)
        return {QStringLiteral("00 - Sem instrução"),
                QStringLiteral("01 - Não receber o principal sem os encargos de mora"),
                QStringLiteral("02 - Devolver se não pago até 15 dias após o vencimento"),
                QStringLiteral("03 - Devolver se não pago até 30 dias após o vencimento"),
                QStringLiteral("04 - Devolver só a pedido"),
                QStringLiteral("05 - Acatar as instruções contidas no título"),
                QStringLiteral("06 - Protestar"),
                QStringLiteral("07 - Não protestar"),
                QStringLiteral("08 - Não cobrar juros de mora")};
    if (banco == 341)
        return {QStringLiteral("00 - Sem instrução"),
                QStringLiteral("02 - Devolver se não pago até 05 dias após o vencimento"),
                QStringLiteral("03 - Devolver se não pago até 30 dias após o vencimento"),
                QStringLiteral("05 - Acatar as instruções contidas no título"),
                QStringLiteral("06 - Devolver se não pago até 10 dias após o vencimento"),
                QStringLiteral("07 - Devolver se não pago até 15 dias após o vencimento"),
                QStringLiteral("09 - Protestar"),
                QStringLiteral("10 - Não protestar"),
                QStringLiteral("47 - Não cobrar juros de mora")};
    return {QStringLiteral("00 - Sem instrução")};
}

QString LimiteLinhasMensagem(const QString& codigoBanco, const QString& carteira, int linhas)
{
    if (codigoBanco.toInt() != 341)
        return linhas > 3 ? QStringLiteral("O número máximo de linhas permitido são 4 com 80 colunas.")
                          : QString();
    if (carteira.trimmed() == QLatin1String("112"))
        return linhas > 81 ? QStringLiteral("O número máximo de 81 linhas permitido para esta carteira.")
                           : QString();
    return linhas > 5 ? QStringLiteral("O número máximo de linhas permitido são 6 com 90 colunas.")
                      : QString();
}

}  // namespace kv::finance_collection
