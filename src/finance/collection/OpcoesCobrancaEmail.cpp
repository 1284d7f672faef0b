#include "finance/collection/OpcoesCobrancaEmail.h"

#include "common/IniRoutines.h"
#include "finance/collection/OpcoesBoleto.h"

#include <QLocale>
#include <QStringList>

namespace kv::finance_collection {

namespace {

QString ler(const QString& chave, const QString& padrao = {})
{
    return LerIni(QString::fromLatin1(OpcoesBoletoIni::kSecao), chave, padrao, OpcoesBoletoIni::kArquivo);
}

bool lerSN(const QString& chave)
{
    return ler(chave, QStringLiteral("N")) == QLatin1String("S");
}

void gravar(const QString& chave, const QString& valor)
{
    GravarIni(QString::fromLatin1(OpcoesBoletoIni::kSecao), chave, valor, OpcoesBoletoIni::kArquivo);
}

void gravarSN(const QString& chave, bool v)
{
    gravar(chave, v ? QStringLiteral("S") : QStringLiteral("N"));
}

const QLocale& brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

}  // namespace

OpcoesCobrancaEmail OpcoesCobrancaEmail::Carregar()
{
    OpcoesCobrancaEmail o;
    o.assunto = ler(QStringLiteral("edtAssunto"));
    o.mensagem = ler(QStringLiteral("edtMensagem")).split(u'|').join(u'\n');
    o.porEmissao = lerSN(QStringLiteral("rbtEmissao"));
    o.porVencimento = lerSN(QStringLiteral("rbtVencimento"));
    o.dataInicial = ler(QStringLiteral("edtDataInicial"));
    o.dataFinal = ler(QStringLiteral("edtDataFinal"));
    o.cliente = ler(QStringLiteral("edtCliente"));
    o.tipo = ler(QStringLiteral("edtTipo"));
    o.empresa = ler(QStringLiteral("edtEmpresa"));
    o.conta = ler(QStringLiteral("edtConta"));
    o.carteira = ler(QStringLiteral("edtCarteira"));
    o.docInicial = ler(QStringLiteral("edtDuplicataInicial"));
    o.docFinal = ler(QStringLiteral("edtDuplicataFinal"));
    o.referencia = ler(QStringLiteral("edtReferencia"));
    o.contrato = lerSN(QStringLiteral("ckbContrato"));
    o.soNaoEnviados = lerSN(QStringLiteral("ckbSoNaoEnviados"));
    o.assinatura = lerSN(QStringLiteral("ckbAssinatura"));
    QStringList linhas;
    for (int i = 1; i <= 6; ++i) {
        const QString linha = ler(QStringLiteral("mmInstrucoes%1").arg(i));
        if (!linha.trimmed().isEmpty())
            linhas << linha;
    }
    o.instrucoes = linhas.join(u'\n');
    o.textoDemonstrativo = ler(QStringLiteral("edtTextoDemonstrativo"));
    o.localPagamento = ler(QStringLiteral("edtLocalPagamento"));
    o.percentual = lerSN(QStringLiteral("rbPercentual"));
    o.valor = lerSN(QStringLiteral("rbValor"));
    o.multa = ler(QStringLiteral("edtMulta"));
    o.mora = ler(QStringLiteral("edtMora"));
    o.protesto = ler(QStringLiteral("edtProtesto"));
    o.percDesc = lerSN(QStringLiteral("rbPercDesc"));
    o.vDesc = lerSN(QStringLiteral("rbVDesc"));
    o.desc1 = ler(QStringLiteral("edDesc1"));
    o.dtDesc1 = ler(QStringLiteral("edDtDesc1"));
    o.desc2 = ler(QStringLiteral("edDesc2"));
    o.dtDesc2 = ler(QStringLiteral("edDtDesc2"));
    o.instrucao1 = ler(QStringLiteral("cbInstrucao1"), QStringLiteral("0")).toInt();
    o.instrucao2 = ler(QStringLiteral("cbInstrucao2"), QStringLiteral("0")).toInt();
    o.imprimeItens = lerSN(QStringLiteral("edtImprimeItens"));
    bool ok = false;
    o.margem = brasil().toDouble(ler(QStringLiteral("edtMargem"), QStringLiteral("0,00")), &ok);
    if (!ok)
        o.margem = QString(ler(QStringLiteral("edtMargem"))).replace(u',', u'.').toDouble();
    return o;
}

void OpcoesCobrancaEmail::Gravar() const
{
    gravar(QStringLiteral("edtAssunto"), assunto);
    gravar(QStringLiteral("edtMensagem"), mensagem.split(u'\n').join(u'|'));
    gravarSN(QStringLiteral("rbtEmissao"), porEmissao);
    gravarSN(QStringLiteral("rbtVencimento"), porVencimento);
    gravar(QStringLiteral("edtDataInicial"), dataInicial);
    gravar(QStringLiteral("edtDataFinal"), dataFinal);
    gravar(QStringLiteral("edtCliente"), cliente);
    gravar(QStringLiteral("edtTipo"), tipo);
    gravar(QStringLiteral("edtEmpresa"), empresa);
    gravar(QStringLiteral("edtConta"), conta);
    gravar(QStringLiteral("edtCarteira"), carteira);
    gravar(QStringLiteral("edtDuplicataInicial"), docInicial);
    gravar(QStringLiteral("edtDuplicataFinal"), docFinal);
    gravar(QStringLiteral("edtReferencia"), referencia);
    gravarSN(QStringLiteral("ckbContrato"), contrato);
    gravarSN(QStringLiteral("ckbSoNaoEnviados"), soNaoEnviados);
    gravarSN(QStringLiteral("ckbAssinatura"), assinatura);
    const QStringList linhas = instrucoes.split(u'\n');
    for (int i = 1; i <= 6; ++i)
        gravar(QStringLiteral("mmInstrucoes%1").arg(i), instrucoes.isEmpty() ? QString() : linhas.value(i - 1));
    gravar(QStringLiteral("edtTextoDemonstrativo"), textoDemonstrativo);
    gravar(QStringLiteral("edtLocalPagamento"), localPagamento);
    gravarSN(QStringLiteral("rbPercentual"), percentual);
    gravarSN(QStringLiteral("rbValor"), valor);
    gravar(QStringLiteral("edtMulta"), multa);
    gravar(QStringLiteral("edtMora"), mora);
    gravar(QStringLiteral("edtProtesto"), protesto);
    gravarSN(QStringLiteral("rbPercDesc"), percDesc);
    gravarSN(QStringLiteral("rbVDesc"), vDesc);
    gravar(QStringLiteral("edDesc1"), desc1);
    gravar(QStringLiteral("edDtDesc1"), dtDesc1);
    gravar(QStringLiteral("edDesc2"), desc2);
    gravar(QStringLiteral("edDtDesc2"), dtDesc2);
    gravar(QStringLiteral("cbInstrucao1"), QString::number(instrucao1));
    gravar(QStringLiteral("cbInstrucao2"), QString::number(instrucao2));
    gravarSN(QStringLiteral("edtImprimeItens"), imprimeItens);
    gravar(QStringLiteral("edtMargem"), brasil().toString(margem, 'f', 2));
}

}  // namespace kv::finance_collection
