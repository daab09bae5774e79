#pragma once
// The pages of one family's data sheet, created together, walked through one at a time and
// released together. While they live the main window is disabled; releasing them (by "&Sair", a
// close box or the hand-over to the scope forms) enables it again.
#include "datasheets/Folha.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vortiga::folhas {

class ConjuntoFolhas : public QObject {
    Q_OBJECT
public:
    // The open sheet of the family, or nullptr.
    static ConjuntoFolhas* atual(Familia familia);

    // The open sheet of the family brought forward, or a new one: the pages made by `criaPaginas`
    // (appended to `paginas` in page order), all hidden, then the first shown maximised.
    using CriaPaginas = std::function<void(ConjuntoFolhas*)>;
    static ConjuntoFolhas* abre(Familia familia, QWidget* principal, const CriaPaginas& criaPaginas);

    ~ConjuntoFolhas() override;

    Familia familia() const { return familia_; }
    QWidget* pagina(int i) const { return i >= 0 && i < paginas.size() ? paginas.at(i).data() : nullptr; }

    // Hides every page and shows page `i` maximised in front, the cursor on `foco` when given.
    void mostra(int i, QWidget* foco = nullptr);
    // "Voltar": warns "Os dados não foram Gravados." and shows page `i`.
    void volta(int i, QWidget* foco = nullptr);

    // Releases every page and enables the main window.
    void liberaTodos();
    bool liberando() const { return liberando_; }
    void trazParaFrente();

    // After a save, "Gravar e &Selec. Acessórios": the session's current line becomes the saved
    // one, the family's scope set opens on the saved proposal, and the pages are released unless
    // `ficaAberta` (the borehole sheet stays open behind the scope form). Returns false when the
    // family has no scope set to open.
    bool passaAoEscopo(const ChaveLinha& salva, const QString& modelo, bool ficaAberta = false);

    QList<QPointer<QWidget>> paginas;
    QPointer<QWidget> principal;

private:
    ConjuntoFolhas(Familia familia, QWidget* principal);
    Familia familia_;
    bool liberando_ = false;
};

// Opens the data sheet of the family from the main window (nullptr when it has none yet).
ConjuntoFolhas* abreFolhas(Familia familia, QWidget* principal);

// Each family's opener (in its own file).
ConjuntoFolhas* abreFolhaHorizontal(QWidget* principal);
ConjuntoFolhas* abreFolhaVertical(QWidget* principal);
ConjuntoFolhas* abreFolhaSubmersivel(QWidget* principal);
ConjuntoFolhas* abreFolhaSubmersa(QWidget* principal);
ConjuntoFolhas* abreFolhaPolpa(QWidget* principal);

} // namespace vortiga::folhas
