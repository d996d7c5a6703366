#include "joueurs.h"
#include "plateforme.h"

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int affichage)
{
    const INITCOMMONCONTROLSEX controles = {sizeof controles, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controles);
    joueurs fenetre;
    if (!fenetre.hwnd())
        return 1; // the system refused the window: nothing to wait for
    ShowWindow(fenetre.hwnd(), affichage);
    UpdateWindow(fenetre.hwnd());
    return plateforme::boucle();
}
