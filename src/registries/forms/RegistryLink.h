#pragma once

#include "platform/MessageService.h"
#include "registries/LinkLookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// A link of a registry form to another registry: an unbound edit where the
// user types the linked row's code, a label with its description, a search
// button (F2 in the edit runs it). While the record is edited the linked
// row's key goes into the record's column; a blank or unknown code clears
// the column and the label. While browsing, the stored key shows its code and
// description.
class RegistryLink : public QObject {
    Q_OBJECT
public:
    // What an unknown non-blank code does when the edit is left.
    enum class Desconhecido {
        Silencioso,      // column and label cleared
        Mensagem,        // and the message shown, the focus back in the edit
        MensagemELimpa,  // the message shown and the edit emptied
    };

    // `coluna` empty: the edit is bound to the record's column itself and
    // the link only shows the description.
    RegistryLink(db::DataSet* dataSet, const QString& coluna, QLineEdit* edit, QLabel* rotulo,
                 QAbstractButton* botao, QObject* parent);

    LinkTable tabela;
    Desconhecido desconhecido = Desconhecido::Silencioso;
    QString mensagem;
    MessageKind tipoMensagem = MessageKind::Information;
    QString legendaMensagem;  // empty: the plain message dialog, no caption
    // Rewrites the typed text before the look-up (padding); empty: as typed.
    std::function<QString(const QString&)> normalizar;
    // For a link whose edit is bound to the record's column: that column,
    // which takes the code the link itself puts into the edit (padded, or
    // chosen in the search), since only typing reaches the edit's binder.
    QString campoDoEdit;
    // Runs the entity's search; returns the chosen code, empty when cancelled.
    std::function<QString()> pesquisa;

    QLineEdit* edit() const { return edit_; }
    QLabel* rotulo() const { return rotulo_; }

    // Leaving the edit: looks the typed code up; true when found or blank.
    bool sair();
    // While browsing: code and description of the stored key.
    void mostrar();
    void limpar();
    // The search button and F2.
    void pesquisar();

private:
    void escrever(const QVariant& chave);

    db::DataSet* dataSet_;
    QString coluna_;
    QPointer<QLineEdit> edit_;
    QPointer<QLabel> rotulo_;
};

// Makes the link's unknown code show `mensagem` (UTF-8) and keep the focus in
// the edit; answers the link.
RegistryLink* comMensagem(RegistryLink* link, const char* mensagem);

}  // namespace kv::registries
