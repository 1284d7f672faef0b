/*
 * Holds one process-wide callback that opens the e-mail form, and runs the e-mail step of the
 * report previews, which ends by calling it through abrir. Without a registered callback the step
 * still asks and saves, then opens nothing.
 */
#include "ui/FormularioEmail.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"

namespace kv::ui {

namespace {
FormularioEmail::Abrir& registered()
{
    static FormularioEmail::Abrir abrir;
    return abrir;
}
}  // namespace

void FormularioEmail::registrar(Abrir abrir)
{
    registered() = std::move(abrir);
}

bool FormularioEmail::registrado()
{
    return bool(registered());
}

void FormularioEmail::abrir(const PedidoEmail& pedido)
{
    if (registered())
        registered()(pedido);
}

void FormularioEmail::enviarRelatorio(const Relatorio& relatorio)
{
    const ConfiguracaoGlobal& config = configuracaoGlobal();
    if (config.smtp.trimmed().isEmpty() || config.pop.trimmed().isEmpty()) {
        MessageService::information(
            QStringLiteral("ALERTA"),
            QStringLiteral("Para enviar email é necessário antes configurar um servidor de POP e SMTP"));
        return;
    }
    const int grupo = PegarGrupoModulo();
    if (grupo != 6 && grupo != 7)
        return;
    // Calling an empty std::function throws, so preparando and enviando are optional because they
    // are tested first. ultimoSalvo must be set, and so must salvar for a Yes.
    if (relatorio.preparando)
        relatorio.preparando();
    PedidoEmail pedido;
    if (MessageService::question(QStringLiteral("Questão"),
                                 QStringLiteral("Deseja Salvar este Relatório para ser enviado ?")) ==
        MessageButton::Yes) {
        relatorio.salvar();
        pedido.TipoAnexo = 1;
    } else {
        pedido.TipoAnexo = 2;
    }
    // Read after salvar, so that it can name the file just saved. After a No the name is still
    // passed on, with TipoAnexo 2.
    pedido.Anexo1 = relatorio.ultimoSalvo();
    if (relatorio.enviando)
        relatorio.enviando(pedido.Anexo1);
    abrir(pedido);
}

}  // namespace kv::ui
