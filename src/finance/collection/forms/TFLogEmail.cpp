#include "finance/collection/forms/TFLogEmail.h"

#include "finance/collection/RelLogEmail.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::finance_collection {

TFLogEmail::TFLogEmail(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FLogEmail"));
    setWindowTitle(QStringLiteral("Log dos e-mails"));
    resize(980, 420);
    auto* raiz = new QVBoxLayout(this);
    dbgLog = new QTableWidget(0, 4, this);
    dbgLog->setObjectName(QStringLiteral("dbgLog"));
    dbgLog->setHorizontalHeaderLabels(
        {QStringLiteral("Empresa"), QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Mensagem")});
    dbgLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgLog->verticalHeader()->hide();
    dbgLog->setWordWrap(false);
    dbgLog->setColumnWidth(0, 60);
    dbgLog->setColumnWidth(1, 60);
    dbgLog->setColumnWidth(2, 328);
    dbgLog->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(dbgLog);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BB_Imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    BB_Imprimir->setObjectName(QStringLiteral("BB_Imprimir"));
    BB_Sair = new QPushButton(QStringLiteral("&Sair"), this);
    BB_Sair->setObjectName(QStringLiteral("BB_Sair"));
    botoes->addWidget(BB_Imprimir);
    botoes->addWidget(BB_Sair);
    raiz->addLayout(botoes);
    connect(BB_Imprimir, &QPushButton::clicked, this, &TFLogEmail::BB_ImprimirClick);
    connect(BB_Sair, &QPushButton::clicked, this, &QDialog::close);
}

void TFLogEmail::Atualizar()
{
    dbgLog->setRowCount(int(cdsLog.size()));
    for (int i = 0; i < cdsLog.size(); ++i) {
        const LinhaLogEmail& l = cdsLog.at(i);
        const QStringList valores{l.cecodemp, QString::number(l.fu_codigo), l.fu_nomecompleto, l.mensagem};
        for (int c = 0; c < valores.size(); ++c) {
            auto* item = new QTableWidgetItem(valores[c]);
            if (c < 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            dbgLog->setItem(i, c, item);
        }
    }
}

void TFLogEmail::showEvent(QShowEvent* event)
{
    Atualizar();
    QDialog::showEvent(event);
}

void TFLogEmail::BB_ImprimirClick()
{
    ui::TFrmQckrptPreview::MostrarRelatorio(RelLogEmail::Documento(cdsLog));
}

}  // namespace kv::finance_collection
