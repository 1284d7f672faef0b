#include "sales/forms/CommissionPreview.h"

#include "ui/ReportDocument.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace kv::sales {

namespace {
std::function<void(const ui::ReportDocument&)>& hook()
{
    static std::function<void(const ui::ReportDocument&)> f;
    return f;
}
}  // namespace

void mostrarRelatorioDeVendas(const ui::ReportDocument& doc)
{
    if (hook())
        hook()(doc);
    else
        ui::TFrmQckrptPreview::MostrarRelatorio(doc);
}

void setPreviewDeVendas(std::function<void(const ui::ReportDocument&)> preview) { hook() = std::move(preview); }

std::pair<QPushButton*, QPushButton*> botoesImprimirSair(QWidget* form, QBoxLayout* layout)
{
    auto* linha = new QHBoxLayout;
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), form);
    auto* sair = new QPushButton(QStringLiteral("&Sair"), form);
    linha->addStretch();
    linha->addWidget(imprimir);
    linha->addWidget(sair);
    layout->addLayout(linha);
    QObject::connect(sair, &QPushButton::clicked, form, &QWidget::close);
    return {imprimir, sair};
}

}  // namespace kv::sales
