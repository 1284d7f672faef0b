#include "invoicing/EnvioNfeNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/MessageService.h"

#include <QDir>

namespace kv::invoicing {

bool VerificarEnvioNfe(const TdmNotaSaida& dm)
{
    if (dm.registroNota() <= 0)
        return false;
    const db::DataSet& h = dm.QuNfSaida;
    if (marcado(h, "NF_COMPLEMENTAR") && textoCampo(h, "NF_ID_NFE_REFERENCIA").isEmpty()) {
        MessageService::error(legendaModulo(),
                              QStringLiteral("Nota Fiscal Complementar sem ID de referência.\r Não "
                                             "é possível gerar NF-e dessa nota!"));
        return false;
    }
    bool numero = false;
    const int serie = textoCampo(h, "NF_SERIE").toInt(&numero);
    if (!dm.formulario.notaServico && (!numero || serie == 0)) {
        MessageService::error(legendaModulo(), QStringLiteral(" Série inválida para emissão de Nota Fiscal "
                                                              "Eletrônica... \r Informe somente número! "));
        return false;
    }
    if (tipoEmissaoNfe(textoCampo(h, "CECODEMP")) == 3 && (serie < 900 || serie > 999)) {
        MessageService::error(
            legendaModulo(),
            QStringLiteral(
                " Para gerar uma Nota Fiscal Eletrônica em modo CONTINGÊNCIA SCAN é necessário alterar a "
                "série \r  da mesma para a faixa de uso exclusivo do SCAN (900 a 999), a alteração da "
                "série implica na \r  substituição do número da NF-e para a numeração em uso da série "
                "escolhida. "));
        return false;
    }
    return true;
}

ui::GerarNfeRequest PedidoGeracaoNfe(const TdmNotaSaida& dm)
{
    ui::GerarNfeRequest pedido;
    pedido.Registro = dm.registroNota();
    pedido.NFSe = dm.formulario.notaServico;
    if (!pedido.NFSe)
        return pedido;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    const QVariantMap e = primeiraLinha(
        QStringLiteral("select EM_REG_ESPECIAL_TRIBUT, EM_INCENTIVADOR_CULTURAL, EM_CRT from EMPRESAS "
                       "where CECODEMP = :e"),
        {{QStringLiteral("e"), empresa}});
    const QVariantMap c = primeiraLinha(
        QStringLiteral("select first 1 NUMEROSERIE from CERTIFICADOS_NFE where CECODEMP = :e order by ID"),
        {{QStringLiteral("e"), empresa}});
    pedido.RegimeEspecialTributacao = textoDe(e, "EM_REG_ESPECIAL_TRIBUT");
    pedido.IncentivadorCultural = textoDe(e, "EM_INCENTIVADOR_CULTURAL");
    pedido.NumeroSerieCertificado = textoDe(c, "NUMEROSERIE");
    pedido.OptanteSimplesNacional =
        textoDe(e, "EM_CRT") == QLatin1String("3") ? QStringLiteral("2") : QStringLiteral("1");
    pedido.StatusRps = textoCampo(dm.QuNfSaida, "NF_STATUS") == QLatin1String("2") ? QStringLiteral("2")
                                                                                   : QStringLiteral("1");
    return pedido;
}

QString LinhaCarimboDanfe(int carimbo, const QString& adicionais, bool quebraLinha)
{
    const QVariantMap c = primeiraLinha(
        QStringLiteral("select CR_LINHA1, CR_LINHA2, CR_LINHA3, CR_LINHA4, CR_LINHA5 from CARIMBOSNF where "
                       "CR_REGISTRO = :c"),
        {{QStringLiteral("c"), carimbo}});
    if (c.isEmpty())
        return {};
    QString linha = !adicionais.trimmed().isEmpty() && quebraLinha ? QStringLiteral("|") : QString();
    for (const char* coluna : {"CR_LINHA1", "CR_LINHA2", "CR_LINHA3", "CR_LINHA4", "CR_LINHA5"})
        linha += textoDe(c, coluna);
    return linha.trimmed().isEmpty() ? QString() : linha;
}

QString LinhaEnderecoEntrega(TdmNotaSaida& dm, const QString& codigo, const QString& adicionais)
{
    const QVariantMap e = primeiraLinha(
        QStringLiteral(
            "select CG_ENDERECO, CG_NUMERO, CG_COMPLEMENTO, CG_CEP, CG_BAIRRO, CG_CIDADE, CG_ESTADO from "
            "CLI_EDENTREGA where CFCODIGO = :cliente and CG_CODIGO = :codigo"),
        {{QStringLiteral("cliente"), dm.QuNfSaida.field(QStringLiteral("CFCODIGO")).asInteger()},
         {QStringLiteral("codigo"), codigo.trimmed()}});
    if (e.isEmpty())
        return {};
    NotaSaidaFormState& f = dm.formulario;
    QString linha;
    if (f.PrimeiroEnderecoEntrega) {
        linha = adicionais.trimmed().isEmpty() ? QStringLiteral("Enderecos de entrega: |")
                                               : QStringLiteral("|Enderecos de entrega: |");
        f.PrimeiroEnderecoEntrega = false;
    } else {
        linha = QStringLiteral("|");
    }
    linha += textoDe(e, "CG_ENDERECO") + QStringLiteral(", ") + textoDe(e, "CG_NUMERO") + QLatin1Char(' ') +
             textoDe(e, "CG_COMPLEMENTO") + QLatin1Char(' ') + textoDe(e, "CG_CEP") + QLatin1Char(' ') +
             textoDe(e, "CG_BAIRRO") + QLatin1Char(' ') + textoDe(e, "CG_CIDADE") + QStringLiteral(" - ") +
             textoDe(e, "CG_ESTADO");
    return linha.trimmed().isEmpty() ? QString() : linha;
}

bool PrepararImportacao(const QString& empresa, QString& pasta)
{
    pasta = textoDe(linhaConfiguracao(empresa), "CO_CAMINHO_IMPORTACAO");
    if (!pasta.isEmpty() && QDir(pasta).exists())
        return true;
    const QString pergunta = QStringLiteral(
        "O diretório indicado no campo \"Caminho do arquivo de importação:\" em \"Configurador do Sistema\" "
        "não "
        "existe.\rDeseja utilizar o caminho padrão?\rSe clicar em \"Sim\", o processo de importação será "
        "cancelado para que o arquivo de importação possa ser posto manualmente no diretório.\rSe clicar em "
        "\"Não\", você poderá escolher outro diretório onde se encontra o arquivo a ser importado.");
    if (MessageService::question(legendaModulo(), pergunta) == MessageButton::Yes) {
        if (!pasta.isEmpty())
            QDir().mkpath(pasta);
        return false;
    }
    pasta.clear();
    return true;
}

QString AcrescentarLinha(const QString& adicionais, const QString& linha)
{
    if (linha.trimmed().isEmpty())
        return adicionais;
    return adicionais.isEmpty() ? linha : adicionais + QLatin1Char('\n') + linha;
}

}  // namespace kv::invoicing
