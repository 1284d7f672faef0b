#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "finance/collection/BoletoLookups.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

// The edits the boleto forms share: a widget made with its component name,
// and the client, title-type and account fields with their look-ups. Each
// field keeps the key it found in its "tag" property (0: none).
namespace kv::finance_collection::campos {

template <typename W> W* nomeado(QWidget* pai, const char* nome)
{
    auto* w = new W(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The reduced code typed, zero-filled to 5: the client's key and trade name;
// a code of no client says "Cliente não encontrado!" and keeps the focus.
void SairCliente(QLineEdit* edit, QLabel* nome, const QString& caption);
// The client search: the chosen client as if typed.
void PesquisarCliente(QLineEdit* edit, QLabel* nome, const QString& caption);
// The type code typed, zero-filled to 4, of the company; "Tipo inválido." empties the field.
// "Campo Tipo: o código tem no máximo 4 caracteres." for a code longer
// than its column, empty when it fits.
QString codigoLongo(const QString& rotulo, const QString& digitado, int largura);
void SairTipo(QLineEdit* edit, QLabel* descricao, const QString& empresa, const QString& caption);
void PesquisarTipo(QLineEdit* edit, QLabel* descricao, const QString& empresa);
// The account of the typed code shown beside it, its key in the tag and its
// carteira; "Conta não cadastrada." keeps the focus and gives nothing.
std::optional<ContaBoleto> CarregarConta(QLineEdit* edit, QLabel* texto, QLineEdit* carteira, const QString& caption);
// The account search: the chosen code in the edit (true), or nothing chosen.
bool PesquisarConta(QLineEdit* edit);
// The collection instructions of the bank in both combos.
void CarregarInstrucoes(QComboBox* primeira, QComboBox* segunda, const QString& codigoBanco);
// The fine, interest and discount edits checked before a run: the first that
// does not read as a number is named in a warning and gets the focus, its tab
// brought to the front (true: refused).
bool RecusarValores(QTabWidget* abas, QLineEdit* multa, QLineEdit* mora, QLineEdit* desconto1,
                    QLineEdit* desconto2, const QString& caption);

}  // namespace kv::finance_collection::campos
