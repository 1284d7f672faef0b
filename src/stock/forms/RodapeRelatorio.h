#pragma once

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::stock {

// The foot of a stock report's window: the printer box ("Propriedades")
// and the "&Imprimir" and "&Sair" buttons at the right, added to `raiz`.
struct RodapeRelatorio {
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* imprimir = nullptr;
    QPushButton* sair = nullptr;
};
RodapeRelatorio novoRodapeRelatorio(QWidget* pai, QVBoxLayout* raiz);

}  // namespace kv::stock
