#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kv::ui {

// The shared e-mail form of the collection subsystem, reached by the
// previews without linking it: that subsystem registers how the form opens.
struct PedidoEmail {
    int TipoAnexo = 2;  // 1 attach Anexo1 (and Anexo2), 2 attach nothing
    QString Anexo1;
    QString Anexo2;
    // What the form starts with; empty leaves the form's own.
    QString Para, CCo, Assunto;
    QStringList Mensagem;  // the body, one line each
    // More files to attach with TipoAnexo 1 (the XML and the PDF files of a batch).
    QStringList ListaAnexo1, ListaAnexo2;
};

class FormularioEmail {
public:
    using Abrir = std::function<void(const PedidoEmail&)>;
    static void registrar(Abrir abrir);
    static bool registrado();
    // Shows the form modally; does nothing when none is registered.
    static void abrir(const PedidoEmail& pedido);

    // The e-mail step of the report previews. Without POP and SMTP servers it
    // says so and stops; outside the modules of groups 6 and 7 it does
    // nothing. Otherwise `preparando` runs, the user is asked whether to save
    // the report first (Yes: `salvar` runs and the file goes as attachment;
    // No: nothing is attached), `enviando` gets the attachment's name, and
    // the form opens with the preview's last saved file.
    struct Relatorio {
        std::function<void()> salvar;
        std::function<QString()> ultimoSalvo;
        std::function<void()> preparando;
        std::function<void(const QString& anexo)> enviando;
    };
    static void enviarRelatorio(const Relatorio& relatorio);
};

}  // namespace kv::ui
