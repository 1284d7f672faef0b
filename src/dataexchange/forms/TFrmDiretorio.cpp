/*
 * Lets the user pick a folder from a tree of directories with a drive list under it. setPasta
 * keeps the two in step, both for the starting folder and for a drive picked by hand.
 * EscolherDiretorio wraps the whole exchange: it runs the dialog and turns the confirmed flag and
 * the tree's current row into a path or an empty string.
 */
#include "dataexchange/forms/TFrmDiretorio.h"

#include "platform/gui/ModalRunner.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kv::dataexchange {

TFrmDiretorio::TFrmDiretorio(QWidget* parent, const QString& inicial) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDiretorio"));
    setWindowTitle(QString::fromUtf8("Diretório"));
    modelo_ = new QFileSystemModel(this);
    modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modelo_->setRootPath(QString());
    DirectoryListBox = new QTreeView(this);
    DirectoryListBox->setObjectName(QStringLiteral("DirectoryListBox"));
    DirectoryListBox->setModel(modelo_);
    // Column 0 is the folder name; the other columns are of no use for picking one.
    for (int c = 1; c < modelo_->columnCount(); ++c)
        DirectoryListBox->hideColumn(c);
    DirectoryListBox->header()->hide();
    DriveComboBox = new QComboBox(this);
    DriveComboBox->setObjectName(QStringLiteral("DriveComboBox"));
    for (const QFileInfo& d : QDir::drives())
        DriveComboBox->addItem(QDir::toNativeSeparators(d.absoluteFilePath()), d.absoluteFilePath());
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnOk"));
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    botoes->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BtnCancel"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(DirectoryListBox, 1);
    coluna->addWidget(DriveComboBox);
    coluna->addWidget(botoes);
    resize(320, 360);

    // The drive list shows the folder list's drive, and a drive chosen opens it.
    connect(DriveComboBox, &QComboBox::activated, this,
            [this](int i) { setPasta(DriveComboBox->itemData(i).toString()); });
    connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        confirmado_ = true;
        accept();
    });
    // Leaving by another way than the two buttons skips both handlers, and confirmado_ keeps its
    // initial false.
    connect(botoes, &QDialogButtonBox::rejected, this, [this] {
        confirmado_ = false;
        reject();
    });
    // The empty test is needed because QDir of an empty string means the current directory, which
    // exists and would be taken for a valid start.
    setPasta(QDir(inicial).exists() && !inicial.isEmpty() ? inicial : QDir::homePath());
}

QString TFrmDiretorio::pasta() const
{
    return modelo_->filePath(DirectoryListBox->currentIndex());
}

void TFrmDiretorio::setPasta(const QString& pasta)
{
    const QModelIndex i = modelo_->index(QDir(pasta).absolutePath());
    DirectoryListBox->setCurrentIndex(i);
    DirectoryListBox->scrollTo(i);
    DirectoryListBox->expand(i);
    // The part before the first slash names the drive: "C:/Dados/Nf" gives "C:/", and "/home/x"
    // gives "/". Setting the index from code does not emit activated, so this does not call
    // setPasta again.
    const QString raiz = QDir(pasta).absolutePath().section('/', 0, 0) + '/';
    for (int d = 0; d < DriveComboBox->count(); ++d)
        if (raiz.startsWith(DriveComboBox->itemData(d).toString(), Qt::CaseInsensitive))
            DriveComboBox->setCurrentIndex(d);
}

QString EscolherDiretorio(QWidget* parent, const QString& inicial)
{
    TFrmDiretorio f(parent, inicial);
    ModalRunner::exec(f);
    // The dialog is still alive here, so its tree can be read after it has closed.
    return f.confirmado() ? f.pasta() : QString();
}

}  // namespace kv::dataexchange
