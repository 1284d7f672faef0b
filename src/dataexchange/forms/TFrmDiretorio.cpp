#include "dataexchange/forms/TFrmDiretorio.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kv::dataexchange {

TFrmDiretorio::TFrmDiretorio(const QString& inicial, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDiretorio"));
    setWindowTitle(QString::fromUtf8("Diretório"));
    modelo_ = new QFileSystemModel(this);
    modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modelo_->setRootPath(QString());
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setModel(modelo_);
    for (int c = 1; c < modelo_->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    for (const QFileInfo& d : QDir::drives())
        DriveComboBox1->addItem(QDir::toNativeSeparators(d.absolutePath()), d.absolutePath());
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn1"));
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    botoes->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn2"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(DirectoryListBox1, 1);
    coluna->addWidget(DriveComboBox1);
    coluna->addWidget(botoes);
    resize(300, 320);

    // The drive list moves the folder list to that drive.
    connect(DriveComboBox1, &QComboBox::activated, this,
            [this](int i) { selecionar(DriveComboBox1->itemData(i).toString()); });
    connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        confirmado_ = true;
        accept();
    });
    connect(botoes, &QDialogButtonBox::rejected, this, [this] {
        confirmado_ = false;
        reject();
    });
    selecionar(QDir(inicial.trimmed()).exists() && !inicial.trimmed().isEmpty() ? inicial.trimmed()
                                                                                 : QDir::homePath());
}

QString TFrmDiretorio::pasta() const
{
    return QDir::toNativeSeparators(modelo_->filePath(DirectoryListBox1->currentIndex()));
}

void TFrmDiretorio::selecionar(const QString& pasta)
{
    const QModelIndex i = modelo_->index(QDir(pasta).absolutePath());
    DirectoryListBox1->setCurrentIndex(i);
    DirectoryListBox1->scrollTo(i);
    DirectoryListBox1->expand(i);
    // The drive of the folder stands in the drive list.
    const QString raiz = QDir(pasta).absolutePath();
    for (int d = 0; d < DriveComboBox1->count(); ++d)
        if (raiz.startsWith(DriveComboBox1->itemData(d).toString(), Qt::CaseInsensitive))
            DriveComboBox1->setCurrentIndex(d);
}

QString TFrmDiretorio::escolher(QWidget* owner, const QString& inicial)
{
    TFrmDiretorio d(inicial, owner);
    d.exec();
    return d.confirmado() ? d.pasta() : QString();
}

}  // namespace kv::dataexchange
