#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "finance/collection/BoletoLookups.h"

class QComboBox;
class QLabel;
class QLineEdit;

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
void SairTipo(QLineEdit* edit, QLabel* descricao, const QString& empresa, const QString& caption);
void PesquisarTipo(QLineEdit* edit, QLabel* descricao, const QString& empresa);
// The account of the typed code shown beside it, its key in the tag and its
// carteira; "Conta não cadastrada." keeps the focus and gives nothing.
std::optional<ContaBoleto> CarregarConta(QLineEdit* edit, QLabel* texto, QLineEdit* carteira, const QString& caption);
// The account search: the chosen code in the edit (true), or nothing chosen.
bool PesquisarConta(QLineEdit* edit);
// The collection instructions of the bank in both combos.
void CarregarInstrucoes(QComboBox* primeira, QComboBox* segunda, const QString& codigoBanco);

}  // namespace kv::finance_collection::campos
