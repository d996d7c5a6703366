#include "joueurs.h"
#include "plateforme.h"

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int affichage)
{
    const INITCOMMONCONTROLSEX controles = {sizeof controles, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controles);
    joueurs fenetre;
    ShowWindow(fenetre.hwnd(), affichage);
    UpdateWindow(fenetre.hwnd());
    return plateforme::boucle();
}
