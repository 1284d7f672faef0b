#pragma once

#include <QSize>
#include <QString>

class QFont;
class QWidget;

namespace kv::ui {

// The dialog units of a font: the average width of the 52 letters A-Z a-z
// (integer division) and the height of their line.
QSize MedidaMediaCaractere(const QFont& font);

// Asks why a service invoice (RPS) is being cancelled: "1 - Erro de emissão",
// "2 - Serviço não concluido" or "3 - RPS Cancelado na Emissão". On "Ok"
// `opcao` becomes the chosen item's number (0 when none was chosen) and the
// answer is whether one was; on "Cancel", Esc or close the answer is false and
// `opcao` is left as it was.
bool EscolherMotivoCancelamento(const QString& titulo, const QString& mensagem, int& opcao,
                                QWidget* parent = nullptr);

}  // namespace kv::ui
