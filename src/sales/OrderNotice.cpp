#include "sales/OrderNotice.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"
#include "sales/OrderReads.h"

namespace kv::sales {

namespace {

QString emailDoVendedor(int registro)
{
    if (registro <= 0)
        return {};
    return readValue(QStringLiteral("select VE_EMAIL from VENDEDORES where VE_REGISTRO = :V"),
                     {{QStringLiteral("V"), registro}})
        .toString();
}

void acrescentar(QString& lista, const QString& endereco)
{
    const QString e = endereco.trimmed();
    if (!e.isEmpty())
        lista += e + QLatin1Char(';');
}

OrderNotice preparar(const ApprovalLevel& nivel)
{
    OrderNotice aviso;
    if (!nivel.enviaEmail)
        return aviso;
    const ConfiguracaoGlobal& config = configuracaoGlobal();
    if (config.smtp.trimmed().isEmpty() || config.pop.trimmed().isEmpty()) {
        aviso.estado = OrderNotice::Estado::SemServidor;
        return aviso;
    }
    const int grupo = PegarGrupoModulo();
    aviso.estado = grupo == 6 || grupo == 7 ? OrderNotice::Estado::Pronto : OrderNotice::Estado::ForaDoModulo;
    aviso.email.TipoAnexo = 2;
    return aviso;
}

}  // namespace

QString OrderNotices::destinatarios(const ApprovalLevel& nivel, const NoticeParties& partes)
{
    QString lista;
    if (nivel.emailCliente)
        acrescentar(lista, readValue(QStringLiteral("select CL_EMAIL_NEW from CLIENTES where CFCODIGO = :C"),
                                     {{QStringLiteral("C"), partes.cliente}})
                               .toString());
    if (nivel.emailGerente)
        acrescentar(lista, emailDoVendedor(partes.gerente));
    if (nivel.emailVendedor)
        acrescentar(lista, emailDoVendedor(partes.vendedor));
    if (nivel.emailOutros)
        acrescentar(lista, nivel.emailsOutros);
    return lista;
}

OrderNotice OrderNotices::aprovacao(const ApprovalLevel& nivel, int numero, const NoticeParties& partes)
{
    OrderNotice aviso = preparar(nivel);
    if (aviso.estado != OrderNotice::Estado::Pronto)
        return aviso;
    aviso.email.Para = destinatarios(nivel, partes);
    aviso.email.Assunto = QStringLiteral("Pedido Nº %1 :%2").arg(numero).arg(nivel.descricao);
    aviso.email.Mensagem = nivel.mensagem.split(QLatin1Char('\n'));
    return aviso;
}

OrderNotice OrderNotices::cancelamento(const ApprovalLevel& nivel, int numero, const NoticeParties& partes)
{
    OrderNotice aviso = preparar(nivel);
    if (aviso.estado != OrderNotice::Estado::Pronto)
        return aviso;
    aviso.email.Para = destinatarios(nivel, partes);
    aviso.email.Assunto = QStringLiteral("Cancelamento do Pedido Nº %1").arg(numero);
    aviso.email.Mensagem = {QStringLiteral("Aviso de cancelamento do pedido")};
    return aviso;
}

void OrderNotices::usarServidoresDaEmpresa(const QString& empresa)
{
    const OrderRow e = readRow(QStringLiteral("select EM_SMTP, EM_POP, EM_AUTENTICACAO from EMPRESAS where CECODEMP = :E"),
                               {{QStringLiteral("E"), empresa}});
    ConfiguracaoGlobal& config = configuracaoGlobal();
    config.smtp = textOf(e, QStringLiteral("EM_SMTP")).trimmed();
    config.pop = textOf(e, QStringLiteral("EM_POP")).trimmed();
    config.autenticaEmail = textOf(e, QStringLiteral("EM_AUTENTICACAO")).trimmed() == QLatin1String("S")
                                ? QStringLiteral("S")
                                : QStringLiteral("N");
}

void OrderNotices::apresentar(const OrderNotice& aviso)
{
    switch (aviso.estado) {
    case OrderNotice::Estado::SemServidor:
        MessageService::information(
            QStringLiteral("ALERTA"),
            QStringLiteral("Para enviar email é necessário antes configurar um servidor de POP e SMTP"));
        break;
    case OrderNotice::Estado::Pronto:
        ui::FormularioEmail::abrir(aviso.email);
        break;
    case OrderNotice::Estado::NaoEnviar:
    case OrderNotice::Estado::ForaDoModulo:
        break;
    }
}

}  // namespace kv::sales
