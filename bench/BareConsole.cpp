// The least a Windows console program does: start and end. bench/run.sh
// sets zelctl.exe against it under Wine.
int main()
{
    return 0;
}
