#include "purchasing/forms/TfrmRelCotacao.h"

#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "common/StoredPictures.h"
#include "db/DatabaseError.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/FolhaCotacao.h"
#include "purchasing/forms/CamposCompras.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::purchasing {

TfrmRelCotacao::TfrmRelCotacao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRelCotacao"));
    setWindowTitle(QString::fromUtf8("Impressão de cotação"));
    auto* raiz = new QVBoxLayout(this);
    auto* numeros = new QGroupBox(QString::fromUtf8("Nº Cotação"), this);
    auto* g = new QGridLayout(numeros);
    EdtInicial = campoCompras(numeros, "EdtInicial", 90);
    edtFinal = campoCompras(numeros, "edtFinal", 90);
    g->addWidget(new QLabel(QStringLiteral("Inicial"), numeros), 0, 0);
    g->addWidget(EdtInicial, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Final"), numeros), 0, 2);
    g->addWidget(edtFinal, 0, 3);
    raiz->addWidget(numeros);
    auto* modo = new QGroupBox(this);
    auto* m = new QHBoxLayout(modo);
    RbAnalise = new QRadioButton(QString::fromUtf8("Análise de Preço"), modo);
    RbPesquisa = new QRadioButton(QString::fromUtf8("Pesquisa de Preço"), modo);
    RbAnalise->setObjectName(QStringLiteral("RbAnalise"));
    RbPesquisa->setObjectName(QStringLiteral("RbPesquisa"));
    RbAnalise->setChecked(true);
    m->addWidget(RbAnalise);
    m->addWidget(RbPesquisa);
    raiz->addWidget(modo);
    auto* rodape = new QHBoxLayout;
    BtnImprimir = botaoCompras(this, "BtnImprimir", QStringLiteral("Imprimir"));
    BtnImprimir->setToolTip(QStringLiteral("Imprimir Ordem de Compra"));
    btnVisualiza = botaoCompras(this, "btnVisualiza", QStringLiteral("Visualizar"));
    btnVisualiza->setToolTip(QStringLiteral("Visualizar Ordem de Compra"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addStretch();
    for (QPushButton* b : {BtnImprimir, btnVisualiza, BtnSair})
        rodape->addWidget(b);
    raiz->addLayout(rodape);
    impressora = new ui::ReportPrinterBox(false, this);
    impressora->lembrarImpressora(objectName());
    impressora->hide();
    connect(BtnImprimir, &QPushButton::clicked, this, &TfrmRelCotacao::ImprimirClick);
    connect(btnVisualiza, &QPushButton::clicked, this, &TfrmRelCotacao::VisualizarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* e : {EdtInicial, edtFinal})
        e->installEventFilter(this);
    ui::enterAvancaCampo(this);
}

void TfrmRelCotacao::ImprimirCotacao(QWidget* pai, int numero, const QString& empresa)
{
    TfrmRelCotacao dialogo(pai);
    dialogo.Empresa = empresa;
    dialogo.EdtInicial->setText(StrZero(numero, 6));
    dialogo.edtFinal->setText(StrZero(numero, 6));
    ModalRunner::exec(dialogo);
}

void TfrmRelCotacao::ImprimirClick()
{
    emitir(false);
}

void TfrmRelCotacao::VisualizarClick()
{
    emitir(true);
}

void TfrmRelCotacao::emitir(bool previa)
{
    if (EdtInicial->text().trimmed().isEmpty() || edtFinal->text().trimmed().isEmpty())
        return;
    bool okI = false;
    bool okF = false;
    const int inicial = EdtInicial->text().trimmed().toInt(&okI);
    const int final = edtFinal->text().trimmed().toInt(&okF);
    if (!okI || !okF) {
        // Named, and nothing printed.
        Aviso(QString::fromUtf8("Nº Cotação: informe números inteiros em \"Inicial\" e \"Final\"."));
        return;
    }
    QList<LinhaFolha> folha;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        folha = MontarFolhasCotacao(inicial, final, Empresa.trimmed(), RbAnalise->isChecked());
    } catch (const db::DatabaseError& e) {
        QApplication::restoreOverrideCursor();
        Erro(e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
    if (folha.isEmpty())
        return;
    QImage logo;
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        logo = QImage();  // printed without the logo
    }
    impressora->CBPreview->setChecked(previa);
    impressora->entregar(std::make_shared<ui::ReportStream>(RelatorioFolhaCotacao(folha, logo)));
}

bool TfrmRelCotacao::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::FocusOut) {
        const QString t = edit->text().trimmed();
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok && t.size() < 6)
            edit->setText(StrZero(n, 6));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kv::purchasing
